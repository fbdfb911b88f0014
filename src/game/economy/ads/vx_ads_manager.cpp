/*
 * Decides who shows an ad. An interstitial is routed by its placement's id to the service, with
 * the scene's wrapper as a fallback for some. A rewarded video goes to the service alone:
 * `requestRewardedVideo` puts the offer in `rewardedVideoCB`, and `HandleShowResult` pays it when
 * the video is finished. There is one such slot, so one offer can be pending at a time.
 */
#include "game/economy/ads/vx_ads_manager.h"

#include <utility>

#include "engine/scene/scene.h"
#include "game/core/missions/mission_reader.h"
#include "game/economy/ads/google_mobile_ads_implement.h"

namespace game {

using namespace engine;

namespace {

/// Who serves a placement. The missions file may name any other number, which shows nothing.
enum class AdId { none = -1, serviceOrWrapper = 0, serviceOnly = 1, otherNetwork = 2 };

// The missions file sets only the two selection screens here; the other ids are fixed in the
// table. A placement that is not listed gets `none`.
AdId adIdOf(std::string_view placement) {
    const AdsParser& fromFile = MissionReader::Instance().adsParser;
    const std::pair<std::string_view, AdId> placements[] = {
        {"StoreSelection", AdId{fromFile.StoreSelection}},
        {"MissionSelection", AdId{fromFile.MissionSelection}},
        {"Restart", AdId::serviceOnly},
        {"LevelClear", AdId::serviceOnly},
        {"GameOver", AdId::serviceOnly},
        {"Exit", AdId::serviceOrWrapper},
        {"Pause", AdId::serviceOrWrapper},
        {"Home", AdId::serviceOrWrapper},
        {"LoadingGamePlay", AdId::serviceOrWrapper},
        {"MainMenu", AdId::serviceOrWrapper},
        {"LevelSelection", AdId::serviceOrWrapper},
        {"Next", AdId::serviceOrWrapper},
        {"Replay", AdId::serviceOrWrapper},
    };
    for (const auto& [name, id] : placements) {
        if (name == placement) return id;
    }
    return AdId::none;
}

}  // namespace

void VxAdsManager::showInterstitial(std::string_view screenName) {
    switch (adIdOf(screenName)) {
        case AdId::serviceOrWrapper:
            // The wrapper is asked only when the service has nothing ready, and it may then merely
            // request an ad for later.
            if (!showFromService(AdFormat::interstitial) && wrapper()) {
                googleAds->ShowInterstitial();
            }
            break;
        case AdId::serviceOnly:
            logInfo("VxAdsManager :: showing the advertising service, id: 1");
            showFromService(AdFormat::interstitial);
            break;
        case AdId::otherNetwork:
            logInfo("VxAdsManager :: no other network is built in, id: 2");
            break;
        case AdId::none:
            logInfo("VxAdsManager :: not showing any add id  : -1");
            break;
    }
}

bool VxAdsManager::ShowRewardedVideo(int type) {
    if (type < 1 || type > 3) return false;
    return showFromService(AdFormat::rewardedVideo,
                           [this](AdResult result) { HandleShowResult(result); });
}

void VxAdsManager::HandleShowResult(AdResult result) {
    if (result == AdResult::failed) return logError("The ad failed to be shown.");
    if (result == AdResult::skipped) return logInfo("The ad was skipped before reaching the end.");
    logInfo("The ad was successfully shown.");
    // The slot is emptied before paying, so the same offer cannot be paid twice, and a new offer
    // made inside `pay` is not wiped out.
    const videoCallBack offer = std::exchange(rewardedVideoCB, {});
    // `pay` gets 1 whichever type started the video.
    if (offer.screen && offer.screen->object().active()) offer.pay(1);
}

bool VxAdsManager::ShowRewardedAdMob() {
    // Checked here because `ShowRewardBasedVideo` returns nothing, and with no ad ready it would
    // only request one.
    if (!wrapper() || !googleAds->isRewardAdAvailable()) return false;
    googleAds->ShowRewardBasedVideo();
    return true;
}

void VxAdsManager::ShowBanner(std::string_view bannerName) {
    if (bannerName == bannerNetwork && wrapper()) googleAds->ShowBanner();
}

void VxAdsManager::HideBanner(std::string_view bannerName) {
    if (bannerName == bannerNetwork && wrapper()) googleAds->HideBanner();
}

GoogleMobileAdsImplement* VxAdsManager::wrapper() {
    // The wrapper belongs to a scene while this manager outlives scenes, so it is looked up again
    // whenever the reference is null.
    if (!googleAds) googleAds = scene().find<GoogleMobileAdsImplement>();
    return googleAds.get();
}

bool VxAdsManager::showFromService(AdFormat format, AdProvider::Ended ended) {
    // On false, `ended` has not been called and never will be, so the caller is free to try
    // elsewhere.
    if (!service || !service->isReady(format)) return false;
    service->show(format, std::move(ended));
    return true;
}

void requestInterstitial(std::string_view placement) {
    if (hub().adsManager) hub().adsManager->showInterstitial(placement);
}

bool requestRewardedVideo(Component& screen, std::initializer_list<int> types,
                          std::function<void(int type)> reward) {
    VxAdsManager* ads = hub().adsManager.get();
    if (!ads) return false;
    // Filled before the attempts, since a service may report a result from inside `show`. If video
    // A is still playing and an offer for B finds nothing ready, putting A's offer back lets A
    // still pay its own reward.
    const auto earlier = std::exchange(ads->rewardedVideoCB, {screen, std::move(reward)});
    for (const int type : types) {
        if (ads->ShowRewardedVideo(type)) return true;
    }
    ads->rewardedVideoCB = earlier;  // It may belong to a video that is still playing.
    return false;
}

}  // namespace game
