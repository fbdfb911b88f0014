#pragma once

#include "engine/render/passes/sighting.h"

namespace engine::passes {

/// The static meshes of the scene, kept merged from frame to frame.
class Scenery {
public:
    /// Follows the renderers, merging again only the chunks in which something has changed.
    /// Returns the space that those covered and cover.
    Bounds update(std::span<const MeshRenderer* const> renderers, const BakedLight& light);

    /// The chunks that show in `view`, nearest first, so that few pixels are shaded twice. Their
    /// walls are added to `occlusion`.
    std::vector<Sighting> sight(const View& view, Occlusion& occlusion);

    std::span<SceneryChunk> chunks() { return chunks_; }

    /// The highest floor straight below `point`.
    std::optional<Footing> footingBelow(Vec3 point) const;

private:
    std::vector<SceneryPiece> pieces_;
    BakedLight light_;
    std::vector<SceneryChunk> chunks_;
};

}  // namespace engine::passes
