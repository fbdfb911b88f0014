#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/render_target.h"

namespace engine::passes {

/// The least that any frame must do: a clear and one flat pass over every pixel, waited for.
class FloorPass {
public:
    /// `target` needs a depth buffer.
    void draw(const gpu::RenderTarget& target) const {
        target.bind(target.area());
        for (const GLenum test : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(test);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program_.use();
        glBindVertexArray(noVertices_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
    }

private:
    gpu::Program program_{"flat"};
    gpu::VertexArrayHandle noVertices_;
};

}  // namespace engine::passes
