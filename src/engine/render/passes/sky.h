#pragma once

#include "engine/render/environment.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/program.h"
#include "engine/render/passes/sieve.h"

namespace engine::passes {

/// The graded dome, the sun and faceted clouds. It leaves out what walls and floors will cover.
class Sky {
public:
    /// Chooses what shows in `view`, which can be done while other things are drawn.
    void choose(const View& view, const Occlusion& occlusion, const Atmosphere& atmosphere);
    /// Draws what was chosen last.
    void draw(gpu::Device& device) const;

private:
    /// A mesh of directions, drawn in its own order.
    class Backdrop {
    public:
        void set(Mesh mesh);
        void choose(const Sieve& sieve);
        void draw(gpu::Device& device) const { device.draw(geometry_); }

    private:
        Mesh mesh_;
        gpu::Geometry geometry_;
    };

    gpu::Program domeProgram_{"sky"};
    gpu::Program sunProgram_{"sky", "#define SUN\n"};
    Backdrop dome_;
    Backdrop sun_;
    float cloudCover_ = -1;  ///< That `dome_` was made for.
    Vec3 toSun_;             ///< That `sun_` was made for.
};

}  // namespace engine::passes
