#include "engine/render/passes/mover.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine::passes {

Mover::Mover(const MeshRenderer& source, gpu::Device& device) : renderer(&source) {
    const gpu::Device::Model& model = device.model(source.mesh);
    geometry = &model.geometry;

    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&source);
    if (!skinned || skinned->bones.empty()) {
        bounds = transformed(model.bounds, toMatrix(source.object().worldPose()));
        return;
    }
    // A bone left at zero collapses its triangles to a point.
    bones.resize(std::min(model.boneBounds.size(), SkinnedMeshRenderer::maxBones), glm::mat3x4{0});
    for (std::size_t i = 0; i < std::min(bones.size(), skinned->bones.size()); ++i) {
        const Object* bone = skinned->bones[i].object.get();
        if (!bone || !bone->active()) continue;
        const glm::mat4 toWorld =
            toMatrix(bone->worldPose()) * toInverseMatrix(skinned->bones[i].rest);
        bones[i] = glm::mat3x4{glm::transpose(toWorld)};
        include(bounds, transformed(model.boneBounds[i], toWorld));
    }
}

void Mover::draw(const View& view, SurfacePainter& painter, gpu::Device& device) const {
    painter.prepare(view, renderer->material, {bounds, &renderer->object().worldPose(), bones});
    device.draw(*geometry);
}

}  // namespace engine::passes
