#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Camera;

/// The way a picture grows as its `fill` goes from 0 to 1.
enum class FillMode { rightwards, leftwards, upwards, downwards, clockwise };

/// Shows a sprite, or a part of one.
class Picture final : public Graphic {
public:
    Sprite sprite;
    float fill = 1;  ///< The part that shows; drawn as if clamped to 0..1.
    FillMode fillMode = FillMode::rightwards;
    float fillStart = 0;  ///< Where a clockwise fill begins, in degrees clockwise from the top.

    explicit Picture(Sprite shown = {}) : sprite(std::move(shown)) {}
    void paint(Painter& painter, Rect area) const override;
};

/// Shows what an embedded camera sees, such as a model on a turntable. It cannot be tinted.
class CameraView final : public Graphic {
public:
    Ref<Camera> camera;

    void paint(Painter& painter, Rect area) const override;
};

}  // namespace engine
