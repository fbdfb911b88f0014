#pragma once

#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/shot.h"
#include "engine/render/passes/sky.h"

namespace engine {
class EffectBatch;
}  // namespace engine

namespace engine::passes {

/// Draws the 3D scene: the sky and solid things, then what can be seen through.
class ScenePass {
public:
    explicit ScenePass(gpu::Device& device);

    /// Has the driver compile one more shader, for targets like the bound one; false at the end.
    bool rehearseNext();
    /// Takes in the scene as it now stands, for all the cameras of one frame.
    void prepare();
    /// Draws cameras over one another into the bound target, whose viewport must be `area`. Only
    /// the first may clear more than depth.
    void draw(std::span<const Camera* const> stack, Rect area);

private:
    /// One for each camera of `stack`, each with its slice of the depth buffer.
    std::vector<Shot> shotsOf(std::span<const Camera* const> stack, Rect area) const;
    /// Finds what shows. It needs no device, and may run on any thread.
    void look(Shot& shot);
    /// The faces of the moving meshes so near the eye of `view` that they may hide much of the
    /// world, placed in it.
    std::vector<std::array<Vec3, 3>> screensIn(const View& view) const;
    /// Takes in the scenery that `search` found to show, and finds the moving meshes that do.
    void see(Shot& shot, const ScenerySearch& search);
    /// Times the picture's size that the driver's viewport is, for `View::guardBand`.
    float viewportScaleFor(Rect area) const;
    /// Hands the shaders the shot's eye, sun and air, and keeps what follows in its depth slice.
    void aim(const Shot& shot);
    /// Cuts what shows of every moving mesh and of the scenery, drawing the solid ones as they are
    /// cut.
    void drawSolids(Shot& shot);
    /// Draws the scenery's chunks once they are sifted, and then the sky.
    void drawScenery(Shot& shot);
    void drawSeeThrough(const Shot& shot);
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
    std::vector<MovingMesh> movingMeshes_;
    bool placeIsNew_ = false;  ///< The last frame was its first.
    Vec2 largestViewport_;
};

}  // namespace engine::passes
