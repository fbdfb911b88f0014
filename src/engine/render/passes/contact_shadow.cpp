#include "engine/render/passes/contact_shadow.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::passes {
namespace {

constexpr int sides = 10;
constexpr float darkness = 0.58f;
constexpr float coreShare = 0.6f;  ///< Of the radius, within which it is hardly faded.
constexpr float pull = 0.4f;  ///< Metres towards the eye, so that uneven ground does not bury it.
constexpr float fadeRadii = 10;  ///< The height at which it is gone, in radii.
constexpr float leanPerHeight = 0.3f;

/// An ellipse on the ground: its middle and its two half axes.
struct Patch {
    Vec3 rim(int side, float share) const {
        const float angle = 2 * pi * static_cast<float>(side) / sides;
        return centre + (along * std::cos(angle) + across * std::sin(angle)) * share;
    }

    Vec3 centre;
    Vec3 along;
    Vec3 across;
};

void addRing(EffectBatch& batch, const Patch& patch, float inner, Color innerColor, float outer,
             Color outerColor) {
    const auto pulled = [eye = batch.eye().position](Vec3 point) {
        return moveTowards(point, lerp(point, eye, 0.5f), pull);
    };
    std::array<EffectVertex, 2 * (sides + 1)> pairs;
    for (int side = 0; side <= sides; ++side) {
        pairs[2 * side] = {pulled(patch.rim(side, inner)), innerColor};
        pairs[2 * side + 1] = {pulled(patch.rim(side, outer)), outerColor};
    }
    batch.addStrip({.shading = Shading::unlit, .blend = Blend::alpha}, pairs);
}

}  // namespace

Bounds contactShadowReach(const MovingMesh& mesh) {
    const float radius = mesh.renderer().contactShadow;
    const Vec3 aside = Vec3{3, 0, 3} * radius;  // It leans and stretches by a radius each.
    return {mesh.bounds().min - aside - axis::up * (fadeRadii * radius), mesh.bounds().max + aside};
}

void addContactShadow(EffectBatch& batch, const MovingMesh& mesh, const Scenery& scenery,
                      const Atmosphere& atmosphere) {
    const std::optional<Footing> ground = scenery.footingBelow(mesh.bounds().centre());
    if (!ground) return;
    const float radius = mesh.renderer().contactShadow;
    const float altitude = mesh.bounds().min.y - ground->point.y;
    const float strength = darkness * inverseLerp(fadeRadii * radius, 0, altitude);
    if (strength <= 0) return;

    const Vec3 across = normalized(cross(ground->normal, flattened(atmosphere.toSun())));
    const Vec3 awayFromSun = cross(ground->normal, across);
    const float lean = std::min(mesh.bounds().size().y * leanPerHeight, radius);
    const Patch patch{ground->point + awayFromSun * (0.5f * lean), awayFromSun * (radius + lean),
                      across * radius};

    const Color shade = atmosphere.skyFill.shaded(0.22f);
    const Color core = shade.withAlpha(strength * 0.8f);
    addRing(batch, patch, 0, shade.withAlpha(strength), coreShare, core);
    addRing(batch, patch, coreShare, core, 1, shade.withAlpha(0));
}

}  // namespace engine::passes
