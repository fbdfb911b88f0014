#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/signal.h"

namespace game {

enum class AdFormat { banner, interstitial, rewardedVideo };

enum class AdResult { failed, skipped, finished };

/// The life of a rewarded video.
enum class VideoEvent { loaded, failedToLoad, opened, started, rewarded, closed, leftApplication };

/// An advertising network, as far as the game needs one.
class AdProvider : public engine::Component {
public:
    using Ended = std::function<void(AdResult)>;

    /// The text is the reason for a failure, or the amount and kind of a reward.
    engine::Signal<VideoEvent, std::string_view> videoEvent;

    virtual void load(AdFormat format, std::string_view adUnit) = 0;
    virtual bool isReady(AdFormat format) const = 0;
    /// For an interstitial or a video. `ended` is called once, if it is set.
    virtual void show(AdFormat format, Ended ended) = 0;
    /// A banner that has not loaded stays hidden.
    virtual void showBanner(bool shown) = 0;
};

}  // namespace game
