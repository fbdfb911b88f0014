/*
 * Builds matrices from poses and tests boxes against them and against the planes of a projection.
 * Boxes are handled as a centre and half a size, which avoids transforming eight corners.
 */
#include "engine/render/passes/space.h"

#include <glm/gtc/quaternion.hpp>

namespace engine::passes {
namespace {

glm::mat3 scaledRotation(Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z};
}

}  // namespace

glm::mat4 toMatrix(const Pose& pose) {
    glm::mat4 matrix{scaledRotation(pose.rotation, pose.scale)};
    matrix[3] = {pose.position, 1};
    return matrix;
}

glm::mat4 toInverseMatrix(const Pose& pose) {
    // Undoing a scale and then a rotation is the transpose of the rotation with inverted scales.
    // No scale may be 0 here.
    const glm::mat3 back = glm::transpose(scaledRotation(pose.rotation, 1.0f / pose.scale));
    glm::mat4 matrix{back};
    matrix[3] = {back * -pose.position, 1};
    return matrix;
}

glm::mat3 toNormalMatrix(const Pose& pose) {
    // In proportion to 1 / scale, but safe for something squashed flat.
    const Vec3 scale = pose.scale;
    // 1 / scale times the product of all three: a scale of (2, 1, 0) gives (0, 0, 2), still a
    // usable normal. A mirroring pose has a negative product, hence the change of sign below.
    const Vec3 areas{scale.y * scale.z, scale.z * scale.x, scale.x * scale.y};
    return scaledRotation(pose.rotation, mirrors(pose) ? -areas : areas);
}

Bounds transformed(const Bounds& box, const glm::mat4& transform) {
    if (box.empty()) return box;
    const Vec3 centre{transform * Vec4{box.centre(), 1}};
    const Vec3 half = box.size() * 0.5f;
    Vec3 reach;
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3{transform[i]}) * half[i];
    return {centre - reach, centre + reach};
}

void include(Bounds& box, const Bounds& other) {
    box.min = glm::min(box.min, other.min);
    box.max = glm::max(box.max, other.max);
}

Frustum::Frustum(const glm::mat4& projection) {
    const glm::mat4 rows = glm::transpose(projection);
    // Each plane is an inequality of clip space, such as x >= -w, written in the space the
    // projection starts from.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::touches(const Bounds& box) const {
    if (box.empty()) return false;
    const Vec3 centre = box.centre();
    const Vec3 half = box.size() * 0.5f;
    for (const Vec4& plane : planes_) {
        const Vec3 inwards{plane};
        // Measures the corner furthest inwards; if even that is outside one plane, the whole box
        // is. Only the sign matters, so the planes need no normalising.
        if (dot(inwards, centre) + dot(glm::abs(inwards), half) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine::passes
