/*
 * Draws flat triangle lists with blending on, and with neither depth test nor culling. `prepare`
 * uploads a list and must come before `draw`, which draws one command's range of it; `composite`
 * fills geometry of its own and so leaves that list in place.
 */
#include "engine/render/passes/overlay_pass.h"

namespace engine::passes {
namespace {

void upload(const DrawList& list, gpu::Geometry& geometry) {
    geometry.setVertices(list.vertices());
    geometry.setIndices(list.indices());
}

void begin(const gpu::Program& program, const gpu::RenderTarget& target) {
    target.bind(target.area());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    program.use();
    program.set("screenSize", target.area().size());
}

}  // namespace

void OverlayPass::prepare(const DrawList& list) {
    upload(list, shapes_);
}

void OverlayPass::draw(const DrawList::Command& command, const gpu::RenderTarget& target) {
    begin(command.texture ? textured_ : plain_, target);
    if (command.clip) gpu::clipTo(command.clip->intersection(target.area()));
    if (command.texture) device_.bind(command.texture);
    device_.draw(shapes_, command.first, command.count);
}

void OverlayPass::composite(const gpu::RenderTarget& layer, Rect area,
                            const gpu::RenderTarget& target) {
    constexpr Rect bottomUp{{0, 1}, {1, 0}};  // As a target keeps its rows.
    DrawList quad;
    // The quad spans the whole target whatever `area` is, so that `area` only narrows the clip and
    // never shifts or stretches the layer.
    quad.addRect(target.area(), {}, {}, bottomUp);
    upload(quad, layerQuad_);

    begin(layered_, target);
    gpu::clipTo(area);
    glBindTexture(GL_TEXTURE_2D, layer.texture());
    device_.draw(layerQuad_);
}

}  // namespace engine::passes
