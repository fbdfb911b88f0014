#pragma once

#include "engine/ui/pointer.h"

namespace game {

/// A widget that can be dragged, and comes to the front when it is pressed.
class UIWindow : public engine::Component,
                 public engine::PointerListener,
                 public engine::DragListener {
public:
    void onPointerDown(const engine::PointerEvent&) override {
        object().setSiblingIndex(object().parent()->children().size() - 1);
    }
    void onDrag(const engine::PointerEvent& event) override {
        object().setPosition(position() + engine::Vec3{event.delta, 0});
    }
};

}  // namespace game
