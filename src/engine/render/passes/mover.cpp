/*
 * Draws one mesh, rigid or carried by bones, with an index list rebuilt at each draw. Construction
 * gathers the bounds of the parts that have a place; drawing asks for those places again, drops
 * faces turned from the eye and hands the rest to the painter and the device.
 */
#include "engine/render/passes/mover.h"

#include <glm/matrix.hpp>
#include <limits>

namespace engine::passes {
namespace {

/// Appends the corners of the faces that show once `toWorld` has placed them.
void appendVisible(std::vector<std::uint32_t>& indices, std::span<const gpu::Face> faces,
                   const glm::mat4& toWorld, Vec3 eye, float leastExposure) {
    const glm::mat3 axes{toWorld};
    const float volume = std::abs(glm::determinant(axes));
    if (volume == 0) {  // Squashed flat: there is no telling from inside what faces the eye.
        gpu::appendExposed(indices, faces, {}, -std::numeric_limits<float>::infinity());
        return;
    }
    // Only the eye is moved into the mesh's space, which spares moving every face. The limit is
    // scaled to match: at a scale of 2 the volume is 8, and 0.8 becomes 0.1.
    const Vec3 localEye = glm::inverse(axes) * (eye - Vec3{toWorld[3]});
    gpu::appendExposed(indices, faces, localEye, leastExposure / volume);
}

}  // namespace

Mover::Mover(const MeshRenderer& renderer, gpu::Device& device)
    : renderer_(&renderer),
      skinned_(dynamic_cast<const SkinnedMeshRenderer*>(&renderer)),
      model_(&device.model(renderer.mesh)) {
    if (skinned_ && skinned_->bones.empty()) skinned_ = nullptr;
    for (std::size_t part = 0; part < model_->parts.size(); ++part) {
        if (const std::optional<glm::mat4> toWorld = placeOf(part)) {
            include(bounds_, transformed(model_->parts[part].bounds, *toWorld));
        }
    }
}

std::optional<glm::mat4> Mover::placeOf(std::size_t part) const {
    if (!skinned_) return toMatrix(renderer_->object().worldPose());
    if (part >= skinned_->bones.size() || part >= SkinnedMeshRenderer::maxBones) return {};
    const SkinnedMeshRenderer::Bone& bone = skinned_->bones[part];
    if (!bone.object || !bone.object->active()) return {};
    // Read from the right: out of the rest pose into the bone's own space, then to where the bone
    // stands now.
    return toMatrix(bone.object->worldPose()) * toInverseMatrix(bone.rest);
}

void Mover::draw(const View& view, SurfacePainter& painter, gpu::Device& device) const {
    const Material& material = renderer_->material;
    const float leastExposure =
        material.twoSided ? -std::numeric_limits<float>::infinity() : view.leastExposure(bounds_);

    std::vector<std::uint32_t> indices = model_->stretching;
    std::vector<glm::mat3x4> bones;
    for (std::size_t part = 0; part < model_->parts.size(); ++part) {
        const std::optional<glm::mat4> toWorld = placeOf(part);
        // A part without a place still takes an entry, a zero matrix, so that later bones keep
        // their index. Transposing puts the matrix's bottom row last, where the conversion drops
        // it.
        if (skinned_) bones.emplace_back(glm::transpose(toWorld.value_or(glm::mat4{0})));
        if (!toWorld) continue;
        appendVisible(indices, model_->parts[part].faces, *toWorld, view.eye.position,
                      leastExposure);
    }
    model_->geometry.setIndices(indices);
    painter.prepare(view, material, {bounds_, &renderer_->object().worldPose(), bones});
    device.draw(model_->geometry);
}

}  // namespace engine::passes
