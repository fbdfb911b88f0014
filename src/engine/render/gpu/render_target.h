#pragma once

#include "engine/math/rect.h"
#include "engine/render/gpu/gl.h"
#include "engine/render/image.h"

namespace engine::gpu {

/// Pixels to draw into.
class RenderTarget {
public:
    struct Format {
        int samples = 0;  ///< For each pixel. With 0, the colours can be read as a texture.
        bool depth = false;
    };

    RenderTarget(Vec2 size, Format format);

    Rect area() const { return {{}, Vec2{width_, height_}}; }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }

    /// Draws into `viewport` from now on, and nowhere else.
    void bind(Rect viewport) const;
    /// Copies `region` to the same place in another framebuffer, blending its samples.
    void copyTo(GLuint framebuffer, Rect region) const;
    /// Both keep the rows from the bottom up, and need a target without samples. `read` gives
    /// `pixels` the size of `region`, keeping its memory if it can.
    void read(Rect region, Image& pixels) const;
    void write(Rect region, const Pixel* pixels) const;

private:
    void attach(GLenum attachment, GLuint buffer, GLenum storage, int samples) const;

    int width_;
    int height_;
    FramebufferHandle framebuffer_;
    TextureHandle texture_;
    RenderbufferHandle samples_;
    RenderbufferHandle depth_;
};

/// Keeps drawing and clearing within `area`, rounded to whole pixels.
void clipTo(Rect area);
/// Maps the picture's corners to those of `area`, rounded to whole pixels, which may lie beyond
/// the target.
void viewportTo(Rect area);

}  // namespace engine::gpu
