#pragma once

#include <memory>

#include "engine/render/image.h"

namespace engine {

class DrawList;

/// What one picture took.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;  ///< After culling; with the shadow map's, if that was redrawn.
};

/// Draws the running engine's scene at the size of `screen()`. Drawing changes no game state, and
/// the same scene always gives the same picture. It may outlive the engine.
class Renderer {
public:
    enum class Output {
        offScreen,  ///< Makes a context of its own, which needs no display.
        /// Uses the OpenGL ES 3 context that is current, and must end before it. The window needs
        /// no depth buffer and no multisampling of its own.
        window,
    };

    /// How edges are kept from looking like stairs.
    enum class Smoothing {
        affordable,  ///< Multisampling on a graphics card, and a cheaper filter in software.
        multisampling,
    };

    /// Throws an `Error` when OpenGL ES 3 or a shader is not to be had.
    explicit Renderer(Output output = Output::offScreen,
                      Smoothing smoothing = Smoothing::affordable);
    ~Renderer();

    /// Has the driver compile, a little with each of the next pictures, what would otherwise stall
    /// the first shot. A window's renderer does so by itself.
    void rehearse();

    /// Draws every running camera, and then `overlay`. A window is ready to swap afterwards.
    void draw(const DrawList& overlay);

    /// Waits until the picture is complete; for timing.
    void finish();
    /// The last picture drawn.
    Image screenshot();
    RenderStats stats() const;

    /// Draws the floor, which is the yardstick for a frame's cost on this machine: a clear and one
    /// flat full-screen pass, waited for. It leaves the last picture alone, and is timed best
    /// between pictures, in the same state of the caches and the driver's threads.
    void drawFloor();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
