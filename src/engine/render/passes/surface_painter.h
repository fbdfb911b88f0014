#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/program.h"
#include "engine/render/material.h"
#include "engine/render/passes/view.h"

namespace engine::passes {

/// Where the vertices of a draw call go. With neither pose nor bones, they are in world space.
struct Placement {
    Bounds bounds;  ///< In the world; chooses the point lights. Empty takes none.
    const Pose* pose = nullptr;
    std::span<const glm::mat3x4> bones;
    /// Set for what is known to lie all in the sun or all in shadow, which spares the shadow map.
    std::optional<bool> inSun;
};

/// Lets marks that lie on a surface win against it, or ends that.
void favourMarks(bool favoured);

/// Sets the device up to draw with a material, using the cheapest shader that can do it.
class SurfacePainter {
public:
    explicit SurfacePainter(gpu::Device& device) : device_(device) {}

    void prepare(const View& view, const Material& material, const Placement& placement);

    /// Draws a speck with the next of the shaders that a fight may need; false once none is left.
    /// Drivers compile a shader when it is first drawn with, which would stall the first shot.
    bool rehearseNext();

private:
    const gpu::Program& programFor(unsigned features);

    gpu::Device& device_;
    std::map<unsigned, gpu::Program> programs_;
    TexturePtr anyPicture_ = makeTexture(Image{2, 2});
    std::size_t rehearsed_ = 0;
};

}  // namespace engine::passes
