/*
 * Checks when ads appear, when a watched video pays, and how the setting and the numbers read with
 * the missions steer both. Requests put a placeholder ad into the scene, which a test skips or
 * lets run out.
 */
#include "content/screens/services/advertising.h"

#include "engine/platform/application.h"
#include "game/core/missions/mission_reader.h"
#include "game/economy/ads/google_mobile_ads_implement.h"
#include "game/economy/ads/placeholder_ads.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

class Advertising : public GameTest {
protected:
    static PlaceholderAds& service() {
        return hub().adsManager->object().require<PlaceholderAds>();
    }
    static AdPlaceholder* showing() { return scene().find<AdPlaceholder>(); }

    /// Whether the placement showed an ad, which is then skipped.
    static bool shows(std::string_view placement) {
        requestInterstitial(placement);
        AdPlaceholder* ad = showing();
        // Skipped at once so that no ad is left showing when the next placement is asked for.
        if (ad) ad->skip();
        return ad != nullptr;
    }

    bool offer() {
        // Adding up the types makes a second payment visible in the sum.
        return requestRewardedVideo(*screen, {2, 1}, [this](int type) { paid += type; });
    }

    struct OfferScreen : Component {};
    Ref<OfferScreen> screen = scene().create("Screen").add<OfferScreen>();
    int paid = 0;
};

TEST_F(Advertising, AFinishedVideoPaysOnceAndTheGameStandsStillBehindIt) {
    ASSERT_TRUE(offer());
    // A second offer is turned down while the first video is showing.
    EXPECT_FALSE(offer());
    runSeconds(4);
    // Four seconds have run, yet game time stands at 0.
    EXPECT_EQ(now(), 0);
    EXPECT_EQ(paid, 0);

    runSeconds(2);
    // A repeated report of the finish must not pay again.
    hub().adsManager->HandleShowResult(AdResult::finished);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(application().suspended());
}

TEST_F(Advertising, NothingIsPaidForASkippedVideoOrToAScreenThatIsHiddenOrGone) {
    // Destroying the screen has to come last, because each round begins by making the screen
    // active again.
    const std::function<void()> spoilers[] = {[] { showing()->skip(); },
                                              [&] { screen->object().setActive(false); },
                                              [&] { destroyNow(screen->object()); }};
    for (const auto& spoil : spoilers) {
        screen->object().setActive(true);
        ASSERT_TRUE(offer());
        spoil();
        // As long as the finished video above needed to pay, so a wrong payment would have come by
        // now.
        runSeconds(6);
        EXPECT_EQ(paid, 0);
    }
}

TEST_F(Advertising, TheSettingDecidesWhatIsFilled) {
    EXPECT_FALSE(shows("Pause"));
    EXPECT_FALSE(hub().adsManager->ShowRewardedVideo(4));
    service().setting = AdSetting::off;
    EXPECT_FALSE(offer());

    service().setting = AdSetting::all;
    // 0 and -1 still let a placement show, while 2 holds MissionSelection back here.
    MissionReader::Instance().adsParser.StoreSelection = 0;
    MissionReader::Instance().adsParser.MissionSelection = 2;
    MissionReader::Instance().adsParser.Pause = -1;
    for (const char* placement : {"Pause", "LevelClear", "StoreSelection"}) {
        EXPECT_TRUE(shows(placement)) << placement;
    }
    EXPECT_FALSE(shows("MissionSelection"));
    // Only whole names match: "Store" is not taken for StoreSelection.
    EXPECT_FALSE(shows("Store"));
}

TEST_F(Advertising, TheWrapperStandsInForTheServiceAndReloadsOnlyWhenItFindsNothing) {
    preferences().setString(content::advertisingKey, "all");
    scene().assemble([] { content::addAdWrapper(scene()); });
    runFrames();
    EXPECT_TRUE(scene().findByName("AdBanner"));

    // The first request finds nothing and causes a load, so the next one shows. Showing uses the
    // ad up, which is why the same pattern repeats.
    EXPECT_FALSE(shows("LevelClear"));
    EXPECT_TRUE(shows("Pause"));
    EXPECT_FALSE(shows("Pause"));
    EXPECT_TRUE(shows("Pause"));
}

}  // namespace
