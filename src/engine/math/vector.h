#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

/// Vectors start at zero. `dot`, `cross`, `length` and `distance` are found by argument lookup.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Space is left-handed, and one unit is a metre.
namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

/// The factor is clamped to 0..1.
inline Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * clamp01(factor);
}

/// `vector` without its height.
inline Vec3 flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 normalized(Vec3 vector);
Vec2 normalized(Vec2 vector);

Vec3 clampLength(Vec3 vector, float longest);

/// Moves by at most `step`, and never past `to`.
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

/// Degrees between two directions, 0..180.
float angleBetween(Vec3 a, Vec3 b);

}  // namespace engine
