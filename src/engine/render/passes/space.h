#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/bounds.h"
#include "engine/math/pose.h"

namespace engine::passes {

glm::mat4 toMatrix(const Pose& pose);
/// Takes the world into the space of `pose`.
glm::mat4 toInverseMatrix(const Pose& pose);
/// Turns normals as `pose` turns surfaces. They need normalising afterwards.
glm::mat3 toNormalMatrix(const Pose& pose);
/// Whether `pose` turns clockwise triangles anticlockwise.
inline bool mirrors(const Pose& pose) {
    return pose.scale.x * pose.scale.y * pose.scale.z < 0;
}

/// The box around `box` once it has been transformed, without perspective.
Bounds transformed(const Bounds& box, const glm::mat4& transform);
void include(Bounds& box, const Bounds& other);
/// 0 for a point inside.
inline float distanceTo(const Bounds& box, Vec3 point) {
    return distance(point, glm::clamp(point, box.min, box.max));
}

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const glm::mat4& projection);

    /// May be true for a box just outside, but is never false for one inside.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;  ///< Facing inwards.
};

}  // namespace engine::passes
