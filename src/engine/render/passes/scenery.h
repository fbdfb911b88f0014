#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/render/passes/sighting.h"

namespace engine::passes {

/// What of the scenery lies within one view, looked over for what shows there.
class ScenerySearch {
public:
    ScenerySearch(std::span<SceneryChunk> chunks, const View& view)
        : chunks_(chunks), view_(view) {}

    /// Finds what shows in `band` of `occlusion`, nearest first, and adds its walls there. Threads
    /// may each take a band of the same count at once.
    void look(Occlusion& occlusion, RowBand band = {});
    /// What showed in any band, nearest first, so that few pixels are shaded twice.
    std::vector<Sighting> sightings() const;

private:
    struct Candidate {
        float range;
        std::size_t chunk;
        const SceneryChunk::Cluster* cluster;
    };

    /// The clusters within the view, nearest first.
    void findCandidates();

    std::span<SceneryChunk> chunks_;
    const View& view_;
    std::once_flag found_;
    std::vector<Candidate> candidates_;
    std::unique_ptr<std::atomic<bool>[]> shows_;  ///< For each candidate.
};

/// The static meshes of the scene, kept merged from frame to frame.
class Scenery {
public:
    /// Follows the renderers, merging again only the chunks in which something has changed.
    /// Returns the space that those covered and cover.
    Bounds update(std::span<const MeshRenderer* const> renderers, const BakedLight& light);

    /// Begins to look for the chunks that show in `view`.
    ScenerySearch search(const View& view) { return {chunks_, view}; }

    std::span<SceneryChunk> chunks() { return chunks_; }

    /// The highest floor straight below `point`.
    std::optional<Footing> footingBelow(Vec3 point) const;

private:
    std::vector<SceneryPiece> pieces_;
    BakedLight light_;
    std::vector<SceneryChunk> chunks_;
};

}  // namespace engine::passes
