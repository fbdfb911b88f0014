/*
 * Builds tweens that change one field of an object's local pose. Each factory gives tweenField a
 * function of the start value and the progress. The start is read once and each step is worked out
 * from it, so errors do not add up.
 */
#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/scene/chance.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Sets one field of the target's local pose to `valueAt(its value at the beginning, progress)`.
template <class T, class ValueAt>
Tween tweenField(Ref<Object> target, T Pose::*field, float duration, ValueAt valueAt) {
    // Deferred, so that a later step of a sequence sets out from where the earlier ones left the
    // target.
    return Tween::deferred(duration, [=]() -> Tween::Apply {
        const T start = target ? target->localPose().*field : T{};
        return [=](float progress) {
            if (!target) return;
            // Read afresh at each step, so that a position tween and a scale tween on one target
            // do not undo each other.
            Pose pose = target->localPose();
            pose.*field = valueAt(start, progress);
            target->setLocalPose(pose);
        };
    });
}

Tween approach(Object& target, Vec3 Pose::*field, Vec3 to, float duration) {
    return tweenField(target, field, duration, [to](Vec3 start, float progress) {
        return extrapolate(start, to, progress);
    });
}

Tween punch(Object& target, Vec3 Pose::*field, Vec3 strength, float duration, Spring spring) {
    const auto valueAt = [=](Vec3 start, float progress) {
        return start + strength * punchCurve(progress, duration, spring);
    };
    // punchCurve eases each swing itself, so the default outQuad would bend the timing twice.
    return tweenField(target, field, duration, valueAt).ease(Ease::linear);
}

}  // namespace

Tween tweenPosition(Object& target, Vec3 to, float duration) {
    return approach(target, &Pose::position, to, duration);
}

Tween tweenScale(Object& target, Vec3 to, float duration) {
    return approach(target, &Pose::scale, to, duration);
}

Tween tweenTurn(Object& target, Vec3 degrees, float duration) {
    return tweenField(target, &Pose::rotation, duration, [degrees](Quat start, float progress) {
        // The angles are scaled before they become a quaternion, so 720 degrees turns twice; a
        // blend between the two end rotations would not move.
        return start * euler(degrees * progress);
    });
}

float punchCurve(float progress, float duration, Spring spring) {
    const int swings = std::max(2, static_cast<int>(spring.vibrato * duration));
    // With 5 swings and elasticity 1, the peaks are 0, 1, -0.8, 0.6, -0.4 and 0.
    const auto peak = [&](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        const float size = 1 - static_cast<float>(swing - 1) / swings;
        return swing % 2 == 1 ? size : -size * spring.elasticity;
    };
    const float place = clamp01(progress) * swings;
    const int swing = static_cast<int>(place);
    return lerp(peak(swing), peak(swing + 1), eased(Ease::outQuad, place - swing));
}

Tween punchScale(Object& target, Vec3 strength, float duration, Spring spring) {
    return punch(target, &Pose::scale, strength, duration, spring);
}

Tween shakePosition(Object& target, Vec3 strength, float duration) {
    const auto valueAt = [strength](Vec3 start, float progress) {
        const auto jolt = [] { return cosmeticChance().range(-1.0f, 1.0f); };
        // The last factor is 0 at progress 1, so the shake ends exactly on the start.
        return start + strength * Vec3{jolt(), jolt(), jolt()} * (1 - progress);
    };
    return tweenField(target, &Pose::position, duration, valueAt).ease(Ease::linear);
}

}  // namespace engine
