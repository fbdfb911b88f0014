#pragma once

#include "engine/render/passes/scenery_chunk.h"
#include "engine/render/passes/sieve.h"
#include "engine/render/passes/surface_painter.h"

namespace engine::passes {

/// What shows of one chunk in a view, sorted by the cheapest shader that can draw it.
class Sighting {
public:
    enum Lighting { lamplit, dappled, sunlit, shaded, lightingCount };

    explicit Sighting(SceneryChunk& chunk) : chunk_(&chunk) {}

    /// Nearest first.
    void add(const SceneryChunk::Cluster& cluster) { clusters_.push_back(&cluster); }
    bool empty() const { return clusters_.empty(); }
    float rangeFrom(Vec3 eye) const;

    /// Picks the triangles that show. It needs no device, and may run on any thread.
    void sift(const View& view, const Sieve& sieve);
    /// Hands them to the device, after which they can be drawn.
    void upload();
    void draw(const View& view, SurfacePainter& painter, gpu::Device& device) const;

private:
    /// One triangle that needs clipping sends its whole draw call down a software driver's slow
    /// path, so those are drawn apart.
    enum Cut { clipped, uncut, cutCount };

    void draw(Lighting lighting, const View& view, SurfacePainter& painter,
              gpu::Device& device) const;

    /// Some of `indices_`.
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    SceneryChunk* chunk_;
    std::vector<const SceneryChunk::Cluster*> clusters_;
    std::array<std::array<Run, cutCount>, lightingCount> runs_;
    std::vector<std::uint32_t> indices_;  ///< The runs, one after another.
};

}  // namespace engine::passes
