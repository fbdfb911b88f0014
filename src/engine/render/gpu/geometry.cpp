/*
 * Converts vertices to compact layouts, uploads them and records in the vertex array how the
 * shader inputs find them. Each upload keeps one order: bind the vertex array, bind the buffer,
 * fill it, then describe its inputs. That order matters because an attribute pointer is stored in
 * the bound vertex array and captures whichever array buffer is bound at that moment.
 */
#include "engine/render/gpu/geometry.h"

#include <algorithm>
#include <array>

namespace engine::gpu {
namespace {

/// The `location` of each input of the vertex shaders.
enum Input : GLuint { position, normal, color, uv, bone, edges, slice };

// With three floats of position this takes 20 bytes, against the float normal and colour of a
// `Vertex`. `bone` sits directly after the normal, so a four-byte fetch of the normal stays inside
// the vertex.
struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 3> normal;
    std::uint8_t bone;
    Pixel color;
};

// `plain` has to come first: `fillPacked` uses the offsets of `PackedVertex` for this layout too.
struct MappedVertex {
    PackedVertex plain;
    Vec2 uv;
};

PackedVertex pack(const Vertex& vertex) {
    const auto byte = [](float unit) {
        // The cast drops the fraction, so 1 gives 127, -1 gives -127 and 0.5 gives 63. Clamping
        // first keeps longer normals within the byte's range.
        return static_cast<std::int8_t>(glm::clamp(unit, -1.0f, 1.0f) * 127.4f);
    };
    return {vertex.position,
            {byte(vertex.normal.x), byte(vertex.normal.y), byte(vertex.normal.z)},
            vertex.bone,
            toPixel(vertex.color)};
}

MappedVertex packMapped(const Vertex& vertex) {
    return {pack(vertex), vertex.uv};
}

void fill(GLenum buffer, std::span<const std::byte> bytes) {
    glBufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
}

template <class Layout>
void describe(Input input, GLint size, GLenum type, std::size_t offset) {
    // Normals and colours are scaled to fractions, so a colour byte of 255 arrives as 1.0. A bone
    // is an index and keeps its value: 5 arrives as 5.0.
    const bool fraction = input == normal || input == color;
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, size, type, fraction, sizeof(Layout), bufferOffset(offset));
}

/// Fills the bound buffer with vertices that begin with a `PackedVertex`.
template <class Layout>
void fillPacked(std::span<const Vertex> vertices, Layout (*convert)(const Vertex&)) {
    std::vector<Layout> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), convert);
    // OpenGL copies the bytes during the call, so `packed` may go when this returns.
    fill(GL_ARRAY_BUFFER, std::as_bytes(std::span{packed}));

    describe<Layout>(position, 3, GL_FLOAT, offsetof(PackedVertex, position));
    // Four bytes are fetched faster than three; the shaders ignore the last.
    describe<Layout>(normal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    describe<Layout>(color, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    describe<Layout>(bone, 1, GL_UNSIGNED_BYTE, offsetof(PackedVertex, bone));
}

}  // namespace

void Geometry::set(const Mesh& mesh) {
    setMappedVertices(mesh.vertices);
    setIndices(mesh.indices);
}

void Geometry::setVertices(std::span<const Vertex> vertices) {
    const auto mapped = [](const Vertex& vertex) { return vertex.uv != Vec2{}; };
    // A single vertex with a uv other than zero moves them all to the larger layout. An empty span
    // takes the plain one.
    if (std::ranges::any_of(vertices, mapped)) return setMappedVertices(vertices);
    bindVertices();
    fillPacked(vertices, pack);
    // The vertex array remembers enabled inputs, so an earlier mapped upload would otherwise leave
    // this one reading with a stale stride and offset.
    glDisableVertexAttribArray(uv);  // It then reads as zero.
}

void Geometry::setMappedVertices(std::span<const Vertex> vertices) {
    bindVertices();
    fillPacked(vertices, packMapped);
    describe<MappedVertex>(uv, 2, GL_FLOAT, offsetof(MappedVertex, uv));
}

void Geometry::setVertices(std::span<const DrawList::Vertex> vertices) {
    using Flat = DrawList::Vertex;
    bindVertices();
    // These vertices are uploaded as they lie in memory, so the offsets below come straight from
    // their own type.
    fill(GL_ARRAY_BUFFER, std::as_bytes(vertices));
    describe<Flat>(position, 2, GL_FLOAT, offsetof(Flat, position));
    describe<Flat>(color, 4, GL_UNSIGNED_BYTE, offsetof(Flat, color));
    describe<Flat>(uv, 2, GL_FLOAT, offsetof(Flat, uv));
    describe<Flat>(edges, 4, GL_FLOAT, offsetof(Flat, edges));
    describe<Flat>(slice, 4, GL_FLOAT, offsetof(Flat, slice));
}

void Geometry::setIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array. Without this, the next line would
    // change whichever array was bound before.
    bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
    indexCount_ = static_cast<std::uint32_t>(indices.size());
}

void Geometry::bindVertices() const {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

}  // namespace engine::gpu
