#pragma once

namespace engine {

inline constexpr float pi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The factor is clamped to 0..1.
constexpr float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Like `inverseLerp`, but eased at both ends.
constexpr float smoothStep(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Moves by at most `step`, and never past `to`.
float moveTowards(float from, float to, float step);

/// `value` wrapped into 0..length, the upper end excluded.
float repeat(float value, float length);

/// Runs from 0 to `length` and back as `value` grows.
float pingPong(float value, float length);

/// The shortest turn between two angles, -180..180 degrees.
float deltaAngle(float from, float to);

/// The nearest whole number, halves to the even neighbour, limited to the range of `int`.
int roundToInt(float value);

/// Smooth, repeatable gradient noise in about 0..1.
float perlinNoise(float x, float y);

}  // namespace engine
