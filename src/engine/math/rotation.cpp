/*
 * Builds unit quaternions from angles, axes and directions, and reads angles back out of them.
 * euler composes three aroundAxis turns, and toEuler undoes it by looking at where the three axes
 * end up. Blends and lookRotation normalise their results, because inverted and angleBetween rely
 * on unit length.
 */
#include "engine/math/rotation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// Into 0..360. Rounding noise just below zero reads as 0, not as almost 360.
float wrapped(float radians) {
    const float degrees = toDegrees(radians);
    return std::abs(degrees) < 1e-4f ? 0 : repeat(degrees, 360);
}

Vec3 anyPerpendicular(Vec3 direction) {
    // The helper axis must not run along the direction, or the cross product is zero: (1, 0, 0) is
    // crossed with up, not right.
    return normalized(cross(std::abs(direction.x) < 0.9f ? axis::right : axis::up, direction));
}

}  // namespace

Quat euler(Vec3 degrees) {
    return aroundAxis(axis::up, degrees.y) * aroundAxis(axis::right, degrees.x) *
           aroundAxis(axis::forward, degrees.z);
}

Vec3 bearing(float elevation, float heading) {
    return euler(-elevation, heading, 0) * axis::forward;
}

Vec3 toEuler(Quat rotation) {
    const Vec3 right = rotation * axis::right;
    const Vec3 up = rotation * axis::up;
    const Vec3 forward = rotation * axis::forward;
    const float level = length(flattened(forward));
    const float pitch = wrapped(std::atan2(-forward.y, level));
    // Looking straight up or down, turn and roll are one; call it all turn.
    if (level < 1e-4f) return {pitch, wrapped(std::atan2(-right.z, right.x)), 0};
    return {pitch, wrapped(std::atan2(forward.x, forward.z)), wrapped(std::atan2(right.y, up.y))};
}

Quat aroundAxis(Vec3 direction, float degrees) {
    const Vec3 unit = normalized(direction);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(toRadians(degrees), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = normalized(cross(up, z));
    // Here forward runs along up, so up cannot settle the roll.
    if (x == Vec3{}) return rotationBetween(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, cross(z, x), z}));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    // For opposite directions both parts of the quaternion below vanish, so a half turn about some
    // perpendicular stands in.
    if (dot(a, b) < -0.999999f) return aroundAxis(anyPerpendicular(a), 180);
    // At 90 degrees this is (1, axis), which normalises to the cosine and sine of 45 degrees. A
    // zero input gives no rotation.
    return glm::normalize(Quat{1 + dot(a, b), cross(a, b)});
}

Quat inverted(Quat rotation) {
    return glm::conjugate(rotation);
}

Quat lerp(Quat from, Quat to, float factor) {
    const float t = clamp01(factor);
    // A quaternion and its negative are the same rotation; flipping the sign picks the short way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

Quat rotateTowards(Quat from, Quat to, float degrees) {
    const float gap = angleBetween(from, to);
    return gap <= degrees || gap == 0 ? to : slerp(from, to, degrees / gap);
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = inverted(a) * b;
    // Dropping the sign of w folds a turn of 270 degrees to 90.
    return toDegrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

}  // namespace engine
