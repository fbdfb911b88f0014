#include "engine/ui/label.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/hud/level_complete_ui_controller.h"
#include "hud_test.h"

using namespace engine;
using namespace game;

namespace {

/// Plays a video until the test ends it.
class HeldVideo final : public AdProvider {
public:
    // The callback of the latest video. It stays here after being called, so a test can report the
    // same ending twice.
    Ended end;

    void load(AdFormat, std::string_view) override {}
    bool isReady(AdFormat format) const override { return format == AdFormat::rewardedVideo; }
    void show(AdFormat, Ended ended) override { end = std::move(ended); }
    void showBanner(bool) override {}
};

class EndScreens : public HudTest {
protected:
    EndScreens() {
        // A manager that the hub already has is kept and only its service is replaced.
        if (!hub().adsManager) scene().create("Ads").add<VxAdsManager>();
        hub().adsManager->service = video_;
    }

    void fallWith(int amount) {
        playLevel();
        setCash(amount);
        // Despite its name this call takes health away, so 100 is a fatal hit for a player at full
        // health.
        level().SetPlayersHealth(100);
        runSeconds(0.3f);
        // Throwing ends the test here, as its later steps make no sense without the offer.
        if (!isShown("ContinueOffer")) throw Error("no continue is offered");
    }

    // The member is initialised before the constructor's body runs, so the body can already hand
    // it to the manager. The hub's object holds the component.
    HeldVideo& video_ = hub().object().add<HeldVideo>();
};

TEST_F(EndScreens, AContinueIsChargedOnce) {
    fallWith(1000);
    press(Key::enter);
    // The second press must not pay again: 1000 less one price of 500 leaves 500.
    press(Key::enter);
    EXPECT_EQ(cash(), 500);
    EXPECT_TRUE(level().isPlaying());
    EXPECT_EQ(level().playerHealth, 100);
}

TEST_F(EndScreens, TooLittleCashBuysNothingUntilAVideoMakesItUp) {
    // One short of the price of 500.
    fallWith(499);
    tap("ContinueWithCash");
    EXPECT_EQ(cash(), 499);
    runSeconds(1.1f);
    tap("WatchVideo");
    video_.end(AdResult::finished);
    EXPECT_FALSE(isShown("NotEnoughCashUI"));
    runSeconds(0.9f);
    tap("OK");
    tap("ContinueWithCash");
    // The finished video covers what is missing, and the continue goes through without touching
    // the 499.
    EXPECT_EQ(cash(), 499);
    EXPECT_TRUE(level().isPlaying());
}

TEST_F(EndScreens, OnlyAFinishedVideoContinues) {
    fallWith(0);
    tap("WatchVideo");
    // A skipped video earns nothing, but the offer stays up and a second video can be watched.
    video_.end(AdResult::skipped);
    EXPECT_TRUE(level().isGameOver);
    tap("WatchVideo");
    video_.end(AdResult::finished);
    EXPECT_TRUE(level().isPlaying());
    EXPECT_EQ(cash(), 0);
}

TEST_F(EndScreens, TheOfferRunsOutAndALateRewardDoesNothing) {
    fallWith(0);
    tap("WatchVideo");
    runSeconds(4.5f);
    EXPECT_TRUE(isShown("ContinueOffer"));
    // The offer is still up after 4.5 seconds and has run out by 7.5. The video that was begun in
    // time now ends too late to revive the player.
    runSeconds(3);
    video_.end(AdResult::finished);
    EXPECT_TRUE(level().isGameOver);
    ASSERT_TRUE(isShown("LevelFailed"));
    EXPECT_EQ(preferences().getInt("failedGiftCount1"), 1);

    tap("WatchVideo");
    video_.end(AdResult::finished);
    // The same video reports its end twice, and the gift of 300 is paid once.
    video_.end(AdResult::finished);
    EXPECT_EQ(cash(), 300);
}

TEST_F(EndScreens, TheOfferWaitsWhileThePlayerIsInAnotherWindow) {
    fallWith(1000);
    input().post(FocusEvent{false});
    // Eight seconds would outlast the offer if its clock went on running without the focus.
    runSeconds(8);
    EXPECT_TRUE(isShown("ContinueOffer"));

    input().post(FocusEvent{true});
    runSeconds(4);
    press(Key::enter);
    EXPECT_EQ(cash(), 500);
    EXPECT_TRUE(level().isPlaying());
}

TEST_F(EndScreens, AWinPaysWhatItShowsAtOnceAndNextAdvancesOneLevel) {
    playLevel();
    setCash(0);
    // Leaves 0.75 of the 100 health, for which the screen shows 2 points.
    level().SetPlayersHealth(99.25f);
    hud().ShowLevelCompleteUI();
    auto& screen = hud().levelCompleteUI->require<LevelCompleteUIController>();
    // Read before any frame has passed, so the pay must be in the wallet at once. Eleven seconds
    // later it must still be the same amount.
    const int paid = cash();
    EXPECT_EQ(screen.healthlbl->text(), "2");
    EXPECT_EQ(paid, std::stoi(screen.enemiesPointLbl->text()) +
                        std::stoi(screen.headShotLbl->text()) + 2);
    EXPECT_EQ(hub().getUnlockedLevels(), 2);

    runSeconds(11);
    EXPECT_TRUE(reads(std::to_string(paid)));
    EXPECT_EQ(cash(), paid);
    screen.Next();
    // A second press must not skip a level: the selection goes from 1 to 2, not to 3.
    screen.Next();
    EXPECT_EQ(hub().SelectedLevel, 2);
    EXPECT_TRUE(hub().fromGameplay);
}

}  // namespace
