#include "engine/render/passes/scenery.h"

#include <algorithm>

namespace engine::passes {
namespace {

using Group = std::vector<SceneryPiece>;

constexpr float cellSize = 32;                ///< Metres.
constexpr std::size_t loneTriangles = 4'000;  ///< A mesh with more is a chunk by itself.

bool canMerge(const SceneryPiece& a, const SceneryPiece& b) {
    return a.layer == b.layer &&
           std::max(a.mesh->triangleCount(), b.mesh->triangleCount()) <= loneTriangles &&
           SceneryChunk::sharedMaterial(a.material) == SceneryChunk::sharedMaterial(b.material);
}

/// Sorts pieces by the cell of the ground plan that they stand in, and then by what can merge.
std::vector<Group> grouped(const std::vector<SceneryPiece>& pieces) {
    std::map<std::pair<float, float>, std::vector<Group>> cells;
    for (const SceneryPiece& piece : pieces) {
        const Vec3 cell = glm::floor(piece.pose.position / cellSize);
        std::vector<Group>& groups = cells[{cell.x, cell.z}];
        const auto group = std::ranges::find_if(
            groups, [&](const Group& other) { return canMerge(other.front(), piece); });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(piece);
    }
    std::vector<Group> all;
    for (auto& [cell, groups] : cells) std::ranges::move(groups, std::back_inserter(all));
    return all;
}

/// The clusters of one chunk that a view shows, nearest first.
struct Sighting {
    Sighting(SceneryChunk& seen, const View& view) : chunk(&seen) {
        std::vector<std::pair<float, const SceneryChunk::Cluster*>> ranged;
        for (const SceneryChunk::Cluster& cluster : seen.clusters()) {
            if (!view.shows(cluster.bounds, cluster.drawDistance)) continue;
            ranged.emplace_back(distance(cluster.bounds.centre(), view.eye.position), &cluster);
        }
        std::ranges::sort(ranged);
        for (const auto& [range, cluster] : ranged) clusters.push_back(cluster);
        if (!ranged.empty()) typicalRange = ranged[ranged.size() / 2].first;
    }

    SceneryChunk* chunk;
    std::vector<const SceneryChunk::Cluster*> clusters;
    float typicalRange = 0;
};

/// Draws clusters that point lights reach apart from the rest, which then need not pay for them.
void drawSighting(Sighting& sighting, const View& view, SurfacePainter& painter,
                  gpu::Device& device) {
    const auto unlamped = std::ranges::stable_partition(
        sighting.clusters, [&](const auto* cluster) { return view.lampReaches(cluster->bounds); });
    const auto draw = [&](std::span<const SceneryChunk::Cluster* const> clusters, Bounds lamped) {
        if (clusters.empty()) return;
        painter.prepare(view, sighting.chunk->material(), {.bounds = lamped});
        device.draw(sighting.chunk->facing(view, clusters));
    };
    draw({sighting.clusters.begin(), unlamped.begin()}, sighting.chunk->bounds());
    draw(unlamped, {});
}

}  // namespace

Bounds Scenery::update(std::span<const MeshRenderer* const> renderers, const BakedLight& light) {
    const auto pieceOf = [](const MeshRenderer* renderer) { return SceneryPiece{*renderer}; };
    const bool relit = light != light_;
    if (!relit && std::ranges::equal(renderers, pieces_, {}, pieceOf)) return {};

    light_ = light;
    pieces_.clear();
    std::ranges::transform(renderers, std::back_inserter(pieces_), pieceOf);
    std::vector<Group> groups = grouped(pieces_);

    // Stale chunks go first, so that two levels are never held at once.
    Bounds changed;
    std::erase_if(chunks_, [&](const SceneryChunk& chunk) {
        const bool stale = relit || std::ranges::find(groups, chunk.pieces()) == groups.end();
        if (stale) include(changed, chunk.bounds());
        return stale;
    });
    std::vector<SceneryChunk> kept = std::exchange(chunks_, {});
    for (Group& group : groups) {
        const auto same = std::ranges::find(kept, group, &SceneryChunk::pieces);
        if (same != kept.end()) {
            chunks_.push_back(std::move(*same));
        } else {
            include(changed, chunks_.emplace_back(std::move(group), light).bounds());
        }
    }
    return changed;
}

void Scenery::draw(const View& view, SurfacePainter& painter, gpu::Device& device) {
    std::vector<Sighting> sightings;
    for (SceneryChunk& chunk : chunks_) {
        if (view.layers.contains(chunk.layer()) && view.frustum.touches(chunk.bounds())) {
            sightings.emplace_back(chunk, view);
        }
    }
    std::ranges::stable_sort(sightings, {}, &Sighting::typicalRange);
    for (Sighting& sighting : sightings) drawSighting(sighting, view, painter, device);
}

std::optional<Footing> Scenery::footingBelow(Vec3 point) const {
    std::optional<Footing> highest;
    for (const SceneryChunk& chunk : chunks_) {
        const std::optional<Footing> footing = chunk.footingBelow(point);
        if (footing && (!highest || footing->point.y > highest->point.y)) highest = footing;
    }
    return highest;
}

}  // namespace engine::passes
