#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/gl.h"
#include "engine/render/mesh.h"

namespace engine::gpu {

/// Vertices and indices on the device. Either can be replaced at any time.
class Geometry {
public:
    void set(const Mesh& mesh);
    void setVertices(std::span<const Vertex> vertices);
    void setVertices(std::span<const DrawList::Vertex> vertices);
    void setIndices(std::span<const std::uint32_t> indices);

    std::uint32_t indexCount() const { return indexCount_; }
    void bind() const { glBindVertexArray(layout_); }

private:
    void bindVertices() const;

    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    std::uint32_t indexCount_ = 0;
};

}  // namespace engine::gpu
