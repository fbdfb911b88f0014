#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {

class Camera;
class Painter;

/// A bar that floats at its object's place in the world, facing the main camera, under every
/// canvas. It needs no widget, and shrinks with distance to no less than half its size.
class WorldBar final : public Component {
public:
    Vec2 size{110, 14};  ///< Canvas units, from near by.
    Sprite track;
    Sprite bar;

    WorldBar();
    void onEnable() override;
    void onDisable() override;

    float value() const { return value_; }
    /// Clamps it to 0..1.
    void setValue(float value) { value_ = clamp01(value); }

    void paint(Painter& painter, const Camera& camera) const;

private:
    float value_ = 1;
};

}  // namespace engine
