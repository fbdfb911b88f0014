#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/render_target.h"

namespace engine::passes {

/// Draws the flat triangles of a `DrawList` over a finished picture.
class OverlayPass {
public:
    explicit OverlayPass(gpu::Device& device) : device_(device) {}

    /// Takes in the list whose commands follow.
    void prepare(const DrawList& list);
    void draw(const DrawList::Command& command, const gpu::RenderTarget& target);
    /// Blends the part `area` of `layer` over the same part of `target`.
    void composite(const gpu::RenderTarget& layer, Rect area, const gpu::RenderTarget& target);

private:
    gpu::Device& device_;
    gpu::Program plain_{"overlay"};
    gpu::Program textured_{"overlay", "#define TEXTURED\n"};
    gpu::Program layered_{"overlay", "#define TEXTURED\n#define PREMULTIPLIED\n"};
    gpu::Geometry shapes_;
    gpu::Geometry layerQuad_;
};

}  // namespace engine::passes
