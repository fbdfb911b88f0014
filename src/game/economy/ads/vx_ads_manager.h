#pragma once

#include <functional>
#include <string_view>

#include "game/core/persistent_manager.h"
#include "game/economy/ads/ad_provider.h"

namespace game {

class GoogleMobileAdsImplement;

/// The one way to advertising. An ad that is not ready is passed over, and nothing waits for one.
class VxAdsManager : public PersistentManager<VxAdsManager> {
public:
    /// Pays for a finished video, unless the screen that offered it is gone or hidden by then.
    struct videoCallBack {
        engine::Ref<engine::Component> screen;
        std::function<void(int type)> pay;
    };

    static constexpr char bannerNetwork[] = "AdMob";

    engine::Ref<AdProvider> service;                  ///< The first choice. May be null.
    engine::Ref<GoogleMobileAdsImplement> googleAds;  ///< The open scene's, if it has one.
    videoCallBack rewardedVideoCB;

    VxAdsManager() : PersistentManager(&GameController::adsManager, CopyRemoval::atOnce) {}

    void showInterstitial(std::string_view screenName);
    /// The types 1 to 3 are alike. False when nothing is shown.
    bool ShowRewardedVideo(int type);
    /// Only a finished video calls `rewardedVideoCB`, and clears it.
    void HandleShowResult(AdResult result);
    bool ShowRewardedAdMob();
    /// These two know only `bannerNetwork`.
    void ShowBanner(std::string_view bannerName);
    void HideBanner(std::string_view bannerName);

private:
    GoogleMobileAdsImplement* wrapper();
    bool showFromService(AdFormat format, AdProvider::Ended ended = {});
};

/// Asks the hub's advertising manager, if it has one.
void requestInterstitial(std::string_view placement);

/// Plays a video of the first of `types` that has one, or returns false. `reward` is called once if
/// it is watched to its end while `screen` is still active.
bool requestRewardedVideo(engine::Component& screen, std::initializer_list<int> types,
                          std::function<void(int type)> reward);

}  // namespace game
