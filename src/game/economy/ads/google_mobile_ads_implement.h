#pragma once

#include <string>

#include "game/economy/ads/ad_provider.h"

namespace game {

/// A scene's way to the second advertising network, whose ads must be requested before they can be
/// shown. It also answers the message "ShowInterstitial".
class GoogleMobileAdsImplement : public engine::Component {
public:
    engine::Ref<AdProvider> network;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    GoogleMobileAdsImplement();

    /// With nothing loaded, these two only request an ad for the next time.
    void ShowInterstitial();
    void ShowRewardBasedVideo();
    bool isRewardAdAvailable() const { return network->isReady(AdFormat::rewardedVideo); }
    void ShowBanner();
    void HideBanner();

    void RequestBanner() { network->load(AdFormat::banner, bannerAdUnit); }
    void RequestInterstitial() { network->load(AdFormat::interstitial, interstitialAdUnit); }
    void RequestRewardBasedVideo() { network->load(AdFormat::rewardedVideo, rewardedAdUnit); }

    void onStart() override;
};

}  // namespace game
