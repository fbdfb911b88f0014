#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/render_target.h"

namespace engine::passes {

/// The least that any frame must do: a clear and one flat pass over every pixel, waited for.
class FloorPass {
public:
    explicit FloorPass(Vec2 size) : target_(size, {.depth = true}) {}

    void draw() const {
        target_.bind(target_.area());
        for (const GLenum test : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(test);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program_.use();
        glBindVertexArray(noVertices_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
    }

private:
    gpu::RenderTarget target_;
    gpu::Program program_{"flat"};
    gpu::VertexArrayHandle noVertices_;
};

}  // namespace engine::passes
