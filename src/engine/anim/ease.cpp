#include "engine/anim/ease.h"

#include <array>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

float inSine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}

float inBack(float t) {
    constexpr float overshoot = 1.70158f;  // A tenth of the way.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float inElastic(float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3);
}

/// Four parabolas of one curvature, each a quarter as high as the next.
float inBounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) {
        return height - (x - middle) * (x - middle);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

}  // namespace

float eased(Ease ease, float progress) {
    if (ease == Ease::linear || progress <= 0 || progress >= 1) return clamp01(progress);

    // After `linear`, the enumeration lists each of these families as in, out and in-out.
    constexpr std::array families{inSine, inQuad, inCubic, inBack, inElastic, inBounce};
    const auto place = static_cast<std::size_t>(ease) - 1;
    const auto in = families[place / 3];
    if (place % 3 == 0) return in(progress);
    if (place % 3 == 1) return 1 - in(1 - progress);
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

}  // namespace engine
