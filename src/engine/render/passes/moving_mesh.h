#pragma once

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/occlusion.h"
#include "engine/render/passes/surface_painter.h"

namespace engine::passes {

/// A mesh that is not merged into the scenery, as it stands in this frame.
class MovingMesh {
public:
    MovingMesh(const MeshRenderer& renderer, gpu::Device& device);

    const MeshRenderer& renderer() const { return *renderer_; }
    /// In the world.
    const Bounds& bounds() const { return bounds_; }

    /// What of it shows in one view.
    struct Cut {
        std::vector<std::uint32_t> indices;
        std::vector<glm::mat3x4> bones;  ///< Transposed, as the shader wants them.
    };

    /// Whether it fills enough of the view to be worth hiding things behind.
    bool screens(const View& view) const;
    /// Adds the faces that it shows in `view`, placed in the world, that may hide what is behind
    /// them: those that the near plane cannot cut into.
    void addScreens(const View& view, std::vector<std::array<Vec3, 3>>& faces) const;

    /// Needs no device, and may run on any thread.
    Cut cut(const View& view, const Occlusion& occlusion) const;
    void draw(const Cut& cut, const View& view, SurfacePainter& painter, gpu::Device& device) const;

private:
    /// The `Face::exposure` that a face must pass to be drawn in `view`.
    float leastExposure(const View& view) const;
    /// Takes a part of the model into the world; empty for one whose bone is gone.
    std::optional<glm::mat4> placeOf(std::size_t part) const;

    const MeshRenderer* renderer_;
    const SkinnedMeshRenderer* skinned_;  ///< Null unless it has bones.
    gpu::Model* model_;
    std::vector<std::optional<glm::mat4>> places_;  ///< Of each part, by `placeOf`.
    Bounds bounds_;
};

}  // namespace engine::passes
