#pragma once

#include <deque>

#include "engine/math/rect.h"
#include "engine/render/effect_source.h"
#include "engine/scene/component.h"

namespace engine {

/// A ribbon along the way that its object has lately come. Disabling it clears the ribbon.
class TrailRenderer : public Component, public EffectSource {
public:
    Material material;
    /// Its part of the material's texture, whose middle row is stretched along the ribbon.
    Rect sprite{{0, 0}, {1, 1}};
    float time = 0.5f;        ///< Seconds for which a stretch lasts.
    float startWidth = 0.1f;  ///< Metres, at the object.
    float endWidth = 0;
    /// The most that it may measure across, as a share of its distance from the eye: a bullet
    /// that passes close by stays a streak.
    float widestInView = 1;
    /// Metres across a sprite at the object, which shows when the ribbon is seen end on.
    float headSize = 0;
    Color startColor;
    Color endColor = Color{}.withAlpha(0);

    /// Forgets the way so far; call it when the object jumps.
    void clear() { points_.clear(); }

    void onLateFrame() override;
    void onDisable() override { clear(); }
    void addEffects(EffectBatch& batch) const override;

private:
    float widthSeen(float width, Vec3 at, const EffectBatch& batch) const;
    void addHead(EffectBatch& batch) const;

    struct Point {
        Vec3 position;
        float age = 0;
    };
    std::deque<Point> points_;  ///< Newest first.
};

}  // namespace engine
