#pragma once

#include "engine/render/effect_source.h"
#include "engine/render/passes/mover.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/sky.h"

namespace engine::passes {

/// Draws the 3D scene: solid things from front to back, the sky, then what can be seen through.
class ScenePass {
public:
    explicit ScenePass(gpu::Device& device) : device_(device), painter_(device) {}

    /// Has the driver compile the shaders now, for targets like the bound one.
    void rehearse();
    /// Takes in the scene as it now stands, for all the cameras of one frame.
    void prepare();
    /// Draws into the bound target, whose viewport must be `area`.
    void draw(const Camera& camera, Rect area);

private:
    void setUniforms(const View& view);
    /// Nearest first.
    std::vector<const Mover*> visibleMovers(const View& view) const;
    void drawScenery(const View& view, const Occlusion& occlusion, std::span<Sighting> sightings);
    void drawContactShadows(const View& view);
    void drawEffects(const View& view);
    void draw(const View& view, const EffectBatch& batch);

    gpu::Device& device_;
    SurfacePainter painter_;
    Scenery scenery_;
    ShadowMap shadowMap_;
    Sky sky_;
    gpu::BufferHandle uniforms_;
    gpu::Geometry effects_;
    Atmosphere atmosphere_;
    std::vector<Mover> movers_;
};

}  // namespace engine::passes
