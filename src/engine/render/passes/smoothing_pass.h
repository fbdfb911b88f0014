#pragma once

#include <array>

#include "engine/platform/workers.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/passes/edge_filter.h"

namespace engine::passes {

/// Copies a picture from one target to another through the `EdgeFilter`, in bands side by side.
class SmoothingPass {
public:
    explicit SmoothingPass(Workers& workers) : workers_(workers) {}

    void draw(const gpu::RenderTarget& source, Rect area, const gpu::RenderTarget& target);

private:
    struct Band {
        Image pixels;
        EdgeFilter filter;
    };

    Workers& workers_;
    /// As many on every machine, so that the picture is the same; and twice as many as the workers
    /// of eight cores, so that none waits long for the last band while the others are written back.
    std::array<Band, 16> bands_;
};

}  // namespace engine::passes
