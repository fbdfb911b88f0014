/*
 * Merges static meshes into chunks and finds which parts of them a view shows. `Scenery::update`
 * groups the pieces by place and likeness, and rebuilds only chunks whose pieces or light changed.
 * A `ScenerySearch` lists the clusters in view once, nearest first. Its `look` tests them against
 * an occlusion that it fills as it goes, band by band on any number of threads, and `sightings`
 * gathers the result once every band is done.
 */
#include "engine/render/passes/scenery.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace engine::passes {
namespace {

using Group = std::vector<SceneryPiece>;

constexpr float cellSize = 32;                ///< Metres.
constexpr std::size_t loneTriangles = 4'000;  ///< A mesh with more is a chunk by itself.

// A mesh over the limit can't merge even with its equal, so it always starts a group that nothing
// joins.
bool canMerge(const SceneryPiece& a, const SceneryPiece& b) {
    return a.layer == b.layer &&
           std::max(a.mesh->triangleCount(), b.mesh->triangleCount()) <= loneTriangles &&
           SceneryChunk::sharedMaterial(a.material) == SceneryChunk::sharedMaterial(b.material);
}

/// Sorts pieces by the cell of the ground plan that they stand in, and then by what can merge.
std::vector<Group> grouped(const std::vector<SceneryPiece>& pieces) {
    std::map<std::pair<float, float>, std::vector<Group>> cells;
    for (const SceneryPiece& piece : pieces) {
        // Height is left out of the key. A piece at x = -5, z = 40 falls in cell (-1, 1), as
        // rounding down keeps both sides of zero apart.
        const Vec3 cell = glm::floor(piece.pose.position / cellSize);
        std::vector<Group>& groups = cells[{cell.x, cell.z}];
        // Comparing with the first piece is enough, since all in a group share its layer and
        // material and are each within the limit.
        const auto group = std::ranges::find_if(
            groups, [&](const Group& other) { return canMerge(other.front(), piece); });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(piece);
    }
    std::vector<Group> all;
    for (auto& [cell, groups] : cells) std::ranges::move(groups, std::back_inserter(all));
    return all;
}

}  // namespace

Bounds Scenery::update(std::span<const MeshRenderer* const> renderers, const BakedLight& light) {
    const bool relit = light != light_;
    const auto unchanged = [](const SceneryPiece& piece, const MeshRenderer* renderer) {
        return piece.describes(*renderer);
    };
    if (!relit && std::ranges::equal(pieces_, renderers, unchanged)) return {};

    light_ = light;
    pieces_.clear();
    for (const MeshRenderer* renderer : renderers) pieces_.emplace_back(*renderer);
    std::vector<Group> groups = grouped(pieces_);

    // Stale chunks go first, so that two levels are never held at once.
    Bounds changed;
    std::erase_if(chunks_, [&](const SceneryChunk& chunk) {
        const bool stale = relit || std::ranges::find(groups, chunk.pieces()) == groups.end();
        // Both the old bounds of dropped chunks and the new bounds of built ones are included, so
        // a piece that moved marks the place it left as well as the one it reached.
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

std::optional<Footing> Scenery::footingBelow(Vec3 point) const {
    std::optional<Footing> highest;
    for (const SceneryChunk& chunk : chunks_) {
        const std::optional<Footing> footing = chunk.footingBelow(point);
        if (footing && (!highest || footing->point.y > highest->point.y)) highest = footing;
    }
    return highest;
}

void ScenerySearch::look(Occlusion& occlusion, RowBand band) {
    // Bands may arrive at once: one fills the list while the rest wait, and from then on it is
    // only read.
    std::call_once(found_, &ScenerySearch::findCandidates, this);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const auto& [range, chunk, cluster] = candidates_[i];
        // Candidates come nearest first, so near walls are already in the picture when those
        // behind are tested. A hidden cluster isn't drawn in, as it would hide nothing more.
        if (occlusion.hides(cluster->bounds, band)) continue;
        chunks_[chunk].occlude(*cluster, view_, occlusion, band);
        // Bands may set the same flag, but only ever to true, so their order doesn't matter.
        shows_[i].store(true, std::memory_order_relaxed);
    }
}

std::vector<Sighting> ScenerySearch::sightings() const {
    // Starts with one sighting for each chunk, so that a candidate's chunk index fits. The empty
    // ones may go only after the loop.
    std::vector<Sighting> sightings(chunks_.begin(), chunks_.end());
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (shows_[i].load(std::memory_order_relaxed)) {
            sightings[candidates_[i].chunk].add(*candidates_[i].cluster);
        }
    }
    std::erase_if(sightings, [](const Sighting& sighting) { return sighting.empty(); });
    std::ranges::stable_sort(sightings, {}, [&](const Sighting& sighting) {
        return sighting.rangeFrom(view_.eye.position);
    });
    return sightings;
}

void ScenerySearch::findCandidates() {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        const SceneryChunk& chunk = chunks_[i];
        if (!view_.layers.contains(chunk.layer()) || !view_.frustum.touches(chunk.bounds())) {
            continue;
        }
        for (const SceneryChunk::Cluster& cluster : chunk.clusters()) {
            if (!view_.shows(cluster.bounds, cluster.drawDistance)) continue;
            candidates_.push_back(
                {distance(cluster.bounds.centre(), view_.eye.position), i, &cluster});
        }
    }
    std::ranges::stable_sort(candidates_, {}, &Candidate::range);
    // Made after sorting, as flag `i` belongs to the candidate in sorted place `i`. All start
    // false.
    shows_ = std::make_unique<std::atomic<bool>[]>(candidates_.size());
}

}  // namespace engine::passes
