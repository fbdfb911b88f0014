#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace engine {

/// Starts as no rotation. `a * b` applies `b` first; `rotation * vector` turns a vector.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y. Positive x pitches down, positive y turns right.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) {
    return euler(Vec3{x, y, z});
}

/// The direction `elevation` degrees above the horizon, turned `heading` degrees right of z.
Vec3 bearing(float elevation, float heading);

/// The inverse of `euler`, each angle in 0..360.
Vec3 toEuler(Quat rotation);

Quat aroundAxis(Vec3 direction, float degrees);

/// Turns z to `forward`, with y as near to `up` as it can be. No rotation for a zero `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);

/// The shortest rotation that turns one direction into another.
Quat rotationBetween(Vec3 from, Vec3 to);

Quat inverted(Quat rotation);

/// Both blends take the short way round and clamp their factor; `slerp` turns at an even rate.
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);

/// Turns by at most `degrees`, and never past `to`.
Quat rotateTowards(Quat from, Quat to, float degrees);

/// Degrees between two rotations, 0..180.
float angleBetween(Quat a, Quat b);

}  // namespace engine
