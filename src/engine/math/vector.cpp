/*
 * Normalises, shortens, steps and compares vectors, testing a length before dividing by it.
 */
#include "engine/math/vector.h"

#include <cmath>

namespace engine {
namespace {

constexpr float shortest = 1e-6f;

template <class Vector>
Vector unitOrZero(Vector vector) {
    const float size = length(vector);
    return size > shortest ? vector / size : Vector{};
}

}  // namespace

Vec3 normalized(Vec3 vector) {
    return unitOrZero(vector);
}

Vec2 normalized(Vec2 vector) {
    return unitOrZero(vector);
}

Vec3 clampLength(Vec3 vector, float longest) {
    const float size = length(vector);
    return size > longest ? vector * (longest / size) : vector;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float gap = distance(from, to);
    // The zero test matters for a negative step, when gap <= step fails even for equal points.
    return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

float angleBetween(Vec3 a, Vec3 b) {
    // atan2 needs no unit vectors and stays precise near 0 and 180 degrees, where acos does not.
    return toDegrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

}  // namespace engine
