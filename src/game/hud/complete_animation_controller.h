#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
class Widget;
}  // namespace engine

namespace game {

/// The victory banner: two bars close on a badge and its stars, and open again on the rewards.
class CompleteAnimationController : public engine::Component {
public:
    engine::Ref<engine::Widget> top;
    engine::Ref<engine::Widget> bottom;
    engine::Ref<engine::Widget> badge;
    engine::Ref<engine::Object> textDesc;
    std::array<engine::AudioClip, 2> completeClips;  ///< As the bars set out, and as they arrive.
    engine::Ref<engine::Object> callBackRoot;        ///< Is sent "PlayAnimation" at the end.
    engine::Ref<engine::CanvasGroup> middleBg;       ///< Between the bars.
    engine::Ref<engine::CanvasGroup> bg;             ///< Behind the rewards.
    std::vector<engine::Ref<engine::Object>> stars;

    /// Goes straight to the rewards, for a player who has seen it all before.
    void skip();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine PlayAnimation();
    engine::Routine PlayReverseAnimation();
    engine::Routine PlayBgAlpha();
    void onBarsArrived();
    void PlayStars();
    void putBarsBack();
    void SetCallBack();

    engine::Vec2 bottomDefaultPos;
    engine::Vec2 TopBarDefaultPos;
    engine::Vec3 badgeScaleDefault;
    bool handedOver_ = false;
};

}  // namespace game
