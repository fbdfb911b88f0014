#include "engine/render/gpu/geometry.h"

#include <array>

namespace engine::gpu {
namespace {

/// The `location` of each input of the vertex shaders.
enum Input : GLuint { position, normal, color, uv, bone };

struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 3> normal;
    std::uint8_t bone;
    Pixel color;
    Vec2 uv;
};

PackedVertex pack(const Vertex& vertex) {
    const auto byte = [](float unit) {
        return static_cast<std::int8_t>(glm::clamp(unit, -1.0f, 1.0f) * 127.4f);
    };
    return {vertex.position,
            {byte(vertex.normal.x), byte(vertex.normal.y), byte(vertex.normal.z)},
            vertex.bone,
            toPixel(vertex.color),
            vertex.uv};
}

template <class Layout>
void describe(Input input, GLint size, GLenum type, std::size_t offset) {
    const bool fraction = input == normal || input == color;
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, size, type, fraction, sizeof(Layout), bufferOffset(offset));
}

}  // namespace

void Geometry::set(const Mesh& mesh) {
    setVertices(mesh.vertices);
    setIndices(mesh.indices);
}

void Geometry::setVertices(std::span<const Vertex> vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) packed.push_back(pack(vertex));

    fillVertexBuffer(std::as_bytes(std::span{packed}));
    describe<PackedVertex>(position, 3, GL_FLOAT, offsetof(PackedVertex, position));
    // Four bytes are fetched faster than three; the shaders ignore the last.
    describe<PackedVertex>(normal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    describe<PackedVertex>(color, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    describe<PackedVertex>(uv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    describe<PackedVertex>(bone, 1, GL_UNSIGNED_BYTE, offsetof(PackedVertex, bone));
}

void Geometry::setVertices(std::span<const DrawList::Vertex> vertices) {
    using Flat = DrawList::Vertex;
    fillVertexBuffer(std::as_bytes(vertices));
    describe<Flat>(position, 2, GL_FLOAT, offsetof(Flat, position));
    describe<Flat>(color, 4, GL_UNSIGNED_BYTE, offsetof(Flat, color));
    describe<Flat>(uv, 2, GL_FLOAT, offsetof(Flat, uv));
}

void Geometry::setIndices(std::span<const std::uint32_t> indices) {
    bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
    indexCount_ = static_cast<std::uint32_t>(indices.size());
}

void Geometry::fillVertexBuffer(std::span<const std::byte> bytes) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 GL_STATIC_DRAW);
}

}  // namespace engine::gpu
