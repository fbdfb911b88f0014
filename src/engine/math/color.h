/*
 * A colour value with channel-by-channel arithmetic, usable in constant expressions.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    // The default, opaque white, leaves the other colour unchanged when multiplied.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
    // The shift happens before the mask: 0xff8000 gives 1, about 0.502 and 0.
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

// Blends the sRGB values as they are, without converting to linear light.
constexpr Color lerp(Color from, Color to, float factor) {
    return {lerp(from.r, to.r, factor), lerp(from.g, to.g, factor), lerp(from.b, to.b, factor),
            lerp(from.a, to.a, factor)};
}

}  // namespace engine
