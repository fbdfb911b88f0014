/*
 * Draws numbers and points from one 64-bit state, so the order of calls decides what each returns.
 */
#include "engine/math/random.h"

#include <cmath>

namespace engine {

// SplitMix64. The standard library's distributions differ between implementations.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float Random::value() {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits() >> 40) * 0x1p-24f;
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the span of two ints can overflow an int. `high` itself is never drawn.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.0f, 2 * pi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(value());
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vec3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads points evenly.
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
