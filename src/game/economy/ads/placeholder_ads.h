#pragma once

#include <set>

#include "engine/scene/object.h"
#include "game/economy/ads/ad_provider.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// The formats that are filled; the others report no fill.
enum class AdSetting { off, rewarded, all };

/// The desktop's network: it contacts nobody, and shows a labelled placeholder for each ad.
class PlaceholderAds final : public AdProvider {
public:
    AdSetting setting = AdSetting::rewarded;
    bool loadsByItself = false;     ///< Otherwise each ad must be loaded, and shows once.
    engine::Template interstitial;  ///< Its root has an `AdPlaceholder`, as has the video's.
    engine::Template rewardedVideo;
    engine::Ref<engine::Object> banner;  ///< May be null.

    void load(AdFormat format, std::string_view adUnit) override;
    bool isReady(AdFormat format) const override;
    void show(AdFormat format, Ended ended) override;
    void showBanner(bool shown) override;

private:
    bool fills(AdFormat format) const;
    void announceVideoEnd(AdResult result);

    std::set<AdFormat> loaded_;
};

/// Covers the screen for one ad, across scene loads, and suspends the game meanwhile.
class AdPlaceholder final : public engine::Component {
public:
    float length = 5;  ///< Real seconds.
    engine::Ref<engine::Picture> progress;
    engine::Ref<engine::Label> countdown;
    AdProvider::Ended ended;

    void skip() { end(AdResult::skipped); }

    void onCreate() override;
    void onFrame() override;

private:
    void end(AdResult result);

    float played_ = 0;  ///< Real seconds.
};

}  // namespace game
