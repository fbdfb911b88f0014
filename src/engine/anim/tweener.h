#pragma once

#include <functional>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

namespace engine {

/// A designer's move between two fixed ends, which game code plays either way: a bar that slides
/// in and out, a badge that pops. It runs on real time, while its object is active.
class Tweener : public Component {
public:
    std::function<void(float)> apply;  ///< Shows the eased progress: 0 is the start, 1 the end.
    float duration = 0.3f;             ///< Seconds from one end to the other.
    Ease ease = Ease::outQuad;

    /// Both carry on from where it stands.
    void playForward() { end_ = 1; }
    void playReverse() { end_ = 0; }
    /// Stops, and shows the start.
    void resetToBeginning();
    bool playing() const { return end_.has_value(); }

    void onFrame() override;

private:
    float progress_ = 0;
    std::optional<float> end_;  ///< The end it is moving to; none while it stands.
};

/// Add a tweener of the object's local position, scale or Euler angles, standing at `from`.
Tweener& addPositionTweener(Object& object, Vec3 from, Vec3 to, float duration);
Tweener& addScaleTweener(Object& object, Vec3 from, Vec3 to, float duration);
Tweener& addRotationTweener(Object& object, Vec3 from, Vec3 to, float duration);

}  // namespace engine
