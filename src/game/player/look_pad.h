#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace game {

/// On a widget: a finger dragged over it turns the kit body's view, through the look axes.
class LookPad : public engine::Component, public engine::DragListener {
public:
    static constexpr float degreesPerUnit = 0.13f;  ///< Of the canvas.

    void onDrag(const engine::PointerEvent& event) override;
};

/// Holds the mouse while it runs and the level is being played, so that the mouse turns the view.
class MouseLook : public engine::Component {
public:
    /// At any frame rate, with the usual sensitivity and the weapon at the hip.
    static constexpr float degreesPerCount = 0.1f;

    void onFrame() override;
};

}  // namespace game
