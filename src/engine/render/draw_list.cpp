/*
 * Gathers shapes into one vertex and one index array, with commands that mark out stretches of the
 * indices. Every triangle shape ends in `addTriangles`, which extends the last command where it
 * can.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace engine {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
}

void DrawList::pushClip(Rect clip) {
    // Each entry is already cut by those below it, so the last alone is the clip that holds, and
    // popping it restores the one before.
    clips_.push_back(clips_.empty() ? clip : clip.intersection(clips_.back()));
}

void DrawList::addTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // A camera's picture ends the run, or later triangles would be drawn with those beneath it.
    const bool continues = !commands_.empty() && !commands_.back().camera &&
                           commands_.back().texture == texture && commands_.back().clip == clip();
    if (!continues) {
        commands_.push_back({texture, clip(), static_cast<std::uint32_t>(indices_.size())});
    }
    commands_.back().count += static_cast<std::uint32_t>(indices.size());

    // Taken before the vertices are added: with 4 held already, indices 0, 1, 2 become 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void DrawList::addQuad(const TexturePtr& texture, std::span<const Vertex, 4> corners) {
    static constexpr std::array<std::uint32_t, 6> twoTriangles{0, 1, 2, 0, 2, 3};
    addTriangles(texture, corners, twoTriangles);
}

void DrawList::addRect(Rect area, Color color, const TexturePtr& texture, Rect uv) {
    const auto corner = [&, pixel = toPixel(color)](float x, float y) {
        // Positions count y upwards and textures downwards, hence `1 - y`.
        return Vertex{area.at({x, y}), uv.at({x, 1 - y}), pixel};
    };
    addQuad(texture, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::addView(const Camera& camera, Rect area) {
    commands_.push_back({.clip = clip(), .camera = &camera, .cameraArea = area});
}

std::optional<Rect> DrawList::clip() const {
    return clips_.empty() ? std::nullopt : std::optional{clips_.back()};
}

}  // namespace engine
