#pragma once

namespace engine {

/// The standard easing curves: `in` starts gently, `out` ends gently.
enum class Ease {
    linear,
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inBack,
    outBack,
    inOutBack,
    inElastic,
    outElastic,
    inOutElastic,
    inBounce,
    outBounce,
    inOutBounce,
};

/// 0 at 0 and 1 at 1, with `progress` clamped. The back and elastic curves overshoot in between.
float eased(Ease ease, float progress);

}  // namespace engine
