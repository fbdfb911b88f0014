/*
 * Builds one mesh in world space out of quads, sprites and ribbons, split into runs by material.
 * Each shape first adds its vertices through `addVertices`, then joins them with `addFace`, which
 * opens a new run when the material changes.
 */
#include "engine/render/effect_source.h"

#include <array>

namespace engine {

void EffectBatch::addQuad(const Material& material, std::span<const EffectVertex, 4> corners) {
    const std::uint32_t first = addVertices(corners);
    addFace(material, first, first + 1, first + 2, first + 3);
}

void EffectBatch::addSprite(const Material& material, const Rect& region, Vec3 centre, Vec3 right,
                            Vec3 up, Color color) {
    // `low` is the region's top left in the texture, so it goes to the corner at `-right + up`.
    const auto [low, high] = region;
    addQuad(material, std::array<EffectVertex, 4>{{{centre - right + up, color, low},
                                                   {centre + right + up, color, {high.x, low.y}},
                                                   {centre + right - up, color, high},
                                                   {centre - right - up, color, {low.x, high.y}}}});
}

void EffectBatch::addBillboard(const Material& material, const Rect& region, Vec3 centre,
                               float size, Color color) {
    const float half = size / 2;
    // `addSprite` takes the way from the centre to an edge, so a `size` of 2 needs vectors 1 long.
    addSprite(material, region, centre, eye_.rotation * axis::right * half,
              eye_.rotation * axis::up * half, color);
}

void EffectBatch::addStrip(const Material& material, std::span<const EffectVertex> pairs) {
    const std::uint32_t first = addVertices(pairs);
    // Neighbouring pairs share their vertices: 6 vertices make 2 faces, and fewer than 4 make
    // none.
    for (std::uint32_t i = first; i + 3 < first + pairs.size(); i += 2) {
        // The second pair is taken in reverse, as the corners must go round the face and not cross
        // it.
        addFace(material, i, i + 1, i + 3, i + 2);
    }
}

std::uint32_t EffectBatch::addVertices(std::span<const EffectVertex> vertices) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const EffectVertex& vertex : vertices) {
        mesh_.vertices.push_back({vertex.position, axis::up, vertex.color, vertex.uv});
    }
    return first;
}

void EffectBatch::addFace(const Material& material, std::uint32_t a, std::uint32_t b,
                          std::uint32_t c, std::uint32_t d) {
    if (runs_.empty() || runs_.back().material != material) {
        runs_.push_back({material, static_cast<std::uint32_t>(mesh_.indices.size())});
    }
    // The two triangles share the diagonal from `a` to `c`.
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c, a, c, d});
    runs_.back().count += 6;
}

}  // namespace engine
