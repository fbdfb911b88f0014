/*
 * Steps, wraps and rounds single numbers; pingPong and deltaAngle build on repeat.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <limits>

namespace engine {

float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

float repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which has to become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float pingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(repeat(value, 2 * length) - length);
}

float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int roundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as double, since float cannot hold the largest int exactly.
    return static_cast<int>(
        std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float perlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2{x, y});
}

}  // namespace engine
