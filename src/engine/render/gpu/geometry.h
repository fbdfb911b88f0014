#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/gl.h"
#include "engine/render/mesh.h"

namespace engine::gpu {

/// Vertices and indices on the device. Either can be replaced at any time.
class Geometry {
public:
    /// For what changes in every frame. Its layout does not, which would cost a new shader.
    void set(const Mesh& mesh);
    /// Leaves out the uv, if no vertex has one.
    void setVertices(std::span<const Vertex> vertices);
    void setVertices(std::span<const DrawList::Vertex> vertices);
    void setIndices(std::span<const std::uint32_t> indices);

    std::uint32_t indexCount() const { return indexCount_; }
    void bind() const { glBindVertexArray(layout_); }

private:
    void setMappedVertices(std::span<const Vertex> vertices);
    void bindVertices() const;

    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    std::uint32_t indexCount_ = 0;
};

}  // namespace engine::gpu
