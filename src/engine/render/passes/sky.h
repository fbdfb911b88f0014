#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/program.h"

namespace engine::passes {

/// The graded dome, the sun and faceted clouds. It fills only the pixels that nothing solid has.
class Sky {
public:
    void draw(float cloudCover, gpu::Device& device);

private:
    gpu::Program program_{"sky"};
    gpu::Geometry geometry_;
    float cloudCover_ = -1;  ///< That `geometry_` was made for.
};

}  // namespace engine::passes
