/*
 * Passes a scene's advertising calls on to `network`. At the start it listens for video events and
 * requests all three formats. After that, a call to show an interstitial or a video either shows
 * the ad that is ready or requests one for a later call. Video events only reach the log, so no
 * reward is paid from here.
 */
#include "game/economy/ads/google_mobile_ads_implement.h"

#include "engine/platform/log.h"

namespace game {

using namespace engine;

namespace {

void logVideoEvent(VideoEvent event, std::string_view detail) {
    switch (event) {
        case VideoEvent::loaded:
            return logInfo("HandleRewardBasedVideoLoaded event received.");
        case VideoEvent::failedToLoad:
            return logInfo("HandleRewardBasedVideoFailedToLoad event received with message: {}",
                           detail);
        case VideoEvent::opened:
            return logInfo("HandleRewardBasedVideoOpened event received");
        case VideoEvent::started:
            return logInfo("HandleRewardBasedVideoStarted event received");
        case VideoEvent::rewarded:
            logInfo("Not null ads manager rewarded video callback");
            return logInfo("HandleRewardBasedVideoRewarded event received for {}", detail);
        case VideoEvent::closed:
            return logInfo("HandleRewardBasedVideoClosed event received");
        case VideoEvent::leftApplication:
            return logInfo("HandleRewardBasedVideoLeftApplication event received");
    }
}

}  // namespace

GoogleMobileAdsImplement::GoogleMobileAdsImplement() {
    handle("ShowInterstitial", &GoogleMobileAdsImplement::ShowInterstitial);
}

void GoogleMobileAdsImplement::onStart() {
    // Connected before the first request, because a network may announce the outcome inside
    // `load`, as `PlaceholderAds` does, and that event would be missed.
    network->videoEvent.connect(*this, logVideoEvent);
    RequestBanner();
    ShowBanner();
    RequestInterstitial();
    RequestRewardBasedVideo();
}

void GoogleMobileAdsImplement::ShowInterstitial() {
    // Nothing is requested after a show. If each show uses up its ad, the first call shows one,
    // the second only requests, and the third can show again. The empty callback means that the
    // result is dropped.
    if (network->isReady(AdFormat::interstitial)) return network->show(AdFormat::interstitial, {});
    logInfo("Interstitial is not ready yet.");
    RequestInterstitial();
}

void GoogleMobileAdsImplement::ShowRewardBasedVideo() {
    if (isRewardAdAvailable()) return network->show(AdFormat::rewardedVideo, {});
    logInfo("Reward based video ad is not ready yet.");
    RequestRewardBasedVideo();
}

void GoogleMobileAdsImplement::ShowBanner() {
    logInfo("Admob- Showing Banner Ad");
    network->showBanner(true);
}

void GoogleMobileAdsImplement::HideBanner() {
    logInfo("Admob- Hide Banner Ad");
    network->showBanner(false);
}

}  // namespace game
