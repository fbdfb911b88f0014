/*
 * Mirrors shared meshes and textures in OpenGL on first use, looked up by address, and issues the
 * draw calls. `beginFrame` drops copies whose source has gone, `bind` brings a changed texture up
 * to date, and `draw` counts triangles towards the next `kick`.
 */
#include "engine/render/gpu/device.h"

#include "engine/platform/memory.h"

namespace engine::gpu {
namespace {

constexpr int trianglesPerKick = 2'500;

}  // namespace

Device::Device() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software rasterisers.
    software_ = name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Device::Picture::Picture(const Texture& texture) : version(texture.version()) {
    const Sampling sampling = texture.sampling();
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    // The calls below act on whichever texture is bound.
    glBindTexture(GL_TEXTURE_2D, handle);
    setSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.image().data());
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::Picture::refresh(const Texture& texture) {
    // Narrows the upload to one band that holds every changed row: if rows 3 and 7 of 10 are newer
    // than the copy, `top` ends at 3 and `bottom` at 8, and 5 rows are sent.
    int top = 0;
    int bottom = texture.height();
    while (top < bottom && texture.rowVersion(top) <= version) ++top;
    while (top < bottom && texture.rowVersion(bottom - 1) <= version) --bottom;
    version = texture.version();
    if (top == bottom) return;

    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width(), bottom - top, GL_RGBA,
                    GL_UNSIGNED_BYTE, &texture.image().at(0, top));
    // The smaller levels are made from the full picture, so they would otherwise keep showing the
    // old one.
    if (texture.sampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::beginFrame() {
    const auto orphaned = [](const auto& entry) { return entry.second.source.expired(); };
    // A new mesh or texture could get the address of a dead one, and would then be given its copy.
    std::erase_if(models_, orphaned);
    std::erase_if(pictures_, orphaned);
    stats_ = {};
}

Model& Device::model(const MeshPtr& mesh) {
    // The copy is made only if the address has no entry yet.
    return models_.try_emplace(mesh.get(), mesh).first->second.copy;
}

void Device::bind(const TexturePtr& texture) {
    Picture& picture = pictures_.try_emplace(texture.get(), texture).first->second.copy;
    glBindTexture(GL_TEXTURE_2D, picture.handle);
    // `refresh` doesn't bind, so the picture must be bound already.
    if (picture.version != texture->version()) picture.refresh(*texture);
}

void Device::draw(const Geometry& geometry, std::uint32_t firstIndex, std::uint32_t indexCount) {
    if (indexCount == 0) return;
    geometry.bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   bufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indexCount / 3);
    unkicked_ += static_cast<int>(indexCount / 3);
    if (unkicked_ >= trianglesPerKick) kick();
}

void Device::kick() {
    if (software_ && std::exchange(unkicked_, 0) > 0) glFlush();
}

void releaseLeftovers() {
    // Waits until the earlier GL commands are complete, before anything is released.
    glFinish();
    glReleaseShaderCompiler();
    releaseFreeMemory();
    releaseIdleCode();
}

}  // namespace engine::gpu
