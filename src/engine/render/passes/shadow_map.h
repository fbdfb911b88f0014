#pragma once

#include "engine/render/passes/scenery.h"

namespace engine::passes {

/// The scenery's depth as the sun sees it. It is drawn once, and again only where it changes.
class ShadowMap {
public:
    /// Leaves its texture bound for the shaders.
    ShadowMap();

    /// `area` is the ground that it covers; `changed` is where the scenery is not as it was.
    void update(Scenery& scenery, const Bounds& changed, Vec3 toSun, Rect area,
                gpu::Device& device);

    /// Takes a point in the world to its place and depth in the map, each in 0..1.
    glm::mat4 worldToShadow() const;
    /// Metres by which a surface must be lifted to be clear of its own shadow.
    float lift() const;

private:
    /// Aims the map; true if that moved it.
    bool fit(Scenery& scenery);
    void redraw(Scenery& scenery, Rect texels, gpu::Device& device);
    /// Marks the faces that read `texels` as awaiting a survey.
    void unsettle(Scenery& scenery, Rect texels) const;
    /// Tells the scenery how the sun now falls on what awaits it, up to `texelBudget` texels of
    /// the map: so a small change is surveyed over several frames, while a place is done at once.
    void survey(Scenery& scenery, float texelBudget, Workers& workers) const;
    /// The texels that the survey of a cluster's unsettled faces reads.
    Rect texelsRead(const SceneryChunk& chunk, std::uint32_t cluster) const;
    ShadowPatch read(Rect texels) const;
    /// Whether redrawing `texels` is as much work as drawing a place.
    bool isLarge(Rect texels) const;
    /// The whole texels that a lookup from within `box` may read.
    Rect texelsUnder(const Bounds& box) const;
    Rect texelsUnder(const gpu::Face& face, const SceneryChunk& chunk) const;

    gpu::TextureHandle depth_;
    gpu::FramebufferHandle framebuffer_;
    gpu::Program program_{"shadow"};
    int size_ = 0;  ///< Texels along a side.
    Vec3 toSun_;
    Rect area_;
    glm::mat4 projection_{1};
    float texelSize_ = 0;  ///< Metres.
};

}  // namespace engine::passes
