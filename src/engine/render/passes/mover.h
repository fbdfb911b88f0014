#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/surface_painter.h"

namespace engine::passes {

/// A mesh that is not merged into the scenery, as it stands in this frame.
struct Mover {
    Mover(const MeshRenderer& source, gpu::Device& device);

    void draw(const View& view, SurfacePainter& painter, gpu::Device& device) const;

    const MeshRenderer* renderer;
    const gpu::Geometry* geometry;
    Bounds bounds;                   ///< In the world.
    std::vector<glm::mat3x4> bones;  ///< Empty unless it is skinned.
};

}  // namespace engine::passes
