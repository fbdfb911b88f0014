/*
 * Creates a framebuffer with its attachments and moves pixels into, out of and between such
 * targets. Colour lives in a texture when there are no samples, and in a renderbuffer otherwise.
 * Rectangles pass through `PixelBox`, so drawing, clipping and copying agree on the same whole
 * pixels.
 */
#include "engine/render/gpu/render_target.h"

#include <glm/ext/vector_int2.hpp>

#include "engine/platform/error.h"

namespace engine::gpu {
namespace {

// Rounds the corners and not the size, so that neighbours share an edge without gap or overlap:
// 0.4 to 2.6 becomes 0 to 3, and 2.6 to 4.4 becomes 3 to 4. A rectangle whose max lies below its
// min becomes empty instead of getting a negative size.
struct PixelBox {
    explicit PixelBox(Rect area)
        : min(glm::round(area.min)), max(glm::round(glm::max(area.min, area.max))) {}
    int width() const { return max.x - min.x; }
    int height() const { return max.y - min.y; }

    glm::ivec2 min;
    glm::ivec2 max;
};

}  // namespace

RenderTarget::RenderTarget(Vec2 size, Format format)
    : width_(roundToInt(size.x)), height_(roundToInt(size.y)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (format.samples > 0) {
        attach(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, format.samples);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
        setSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    // The depth buffer takes the same sample count as the colours, since a framebuffer with
    // differing counts is incomplete.
    if (format.depth) attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, format.samples);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The handles are already constructed here, so they still delete their objects when this
        // throws.
        throw Error("the graphics driver cannot draw a picture of {}x{}", width_, height_);
    }
}

void RenderTarget::attach(GLenum attachment, GLuint buffer, GLenum storage, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 gives ordinary storage with one value for each pixel.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::bind(Rect viewport) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    viewportTo(viewport);
    // The viewport alone does not confine `glClear`; the scissor box does.
    clipTo(viewport);
}

void RenderTarget::copyTo(GLuint framebuffer, Rect region) const {
    const PixelBox box{region.intersection(area())};
    // The scissor test would cut the copy too. It stays off afterwards, until `clipTo` turns it on
    // again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination are the same box because OpenGL ES demands it when samples are
    // blended.
    glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x,
                      box.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::read(Rect region, Image& pixels) const {
    const PixelBox box{region};
    if (pixels.width() != box.width() || pixels.height() != box.height()) {
        pixels = {box.width(), box.height()};
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(box.min.x, box.min.y, box.width(), box.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

void RenderTarget::write(Rect region, const Pixel* pixels) const {
    const PixelBox box{region};
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Pixels of four bytes always meet the default row alignment, so rows follow each other
    // without padding.
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.min.x, box.min.y, box.width(), box.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

void viewportTo(Rect area) {
    const PixelBox box{area};
    glViewport(box.min.x, box.min.y, box.width(), box.height());
}

void clipTo(Rect area) {
    const PixelBox box{area};
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.min.x, box.min.y, box.width(), box.height());
}

}  // namespace engine::gpu
