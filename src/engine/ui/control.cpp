/*
 * Turns pointer events into hover, hold and click state. A press raises holds_, a lift lowers it
 * and notes whether that was the last hold, and the click that follows uses up the note. Keys
 * activate on going down instead.
 */
#include "engine/ui/control.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace engine {

bool Control::usable() const {
    for (const Object* above = &object(); above; above = above->parent()) {
        const auto* group = above->get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable;
}

ControlState Control::state() const {
    if (!usable()) return ControlState::disabled;
    if (held()) return ControlState::pressed;
    return hovers_ > 0 ? ControlState::hovered : ControlState::normal;
}

void Control::onDisable() {
    hovers_ = 0;
    clickDue_ = false;
    // The count is cleared first, so listeners already see the control as not held.
    if (std::exchange(holds_, 0) > 0) released();
}

void Control::onPointerEnter(const PointerEvent&) {
    ++hovers_;
}

void Control::onPointerExit(const PointerEvent&) {
    if (hovers_ > 0) --hovers_;
}

void Control::onPointerDown(const PointerEvent& event) {
    clickDue_ = false;
    if (!usable() || holds_++ > 0) return;
    pressed();
    if (event.fromKey) activate();
}

void Control::onPointerUp(const PointerEvent&) {
    // Read before the count drops: with two fingers down, lifting the first gives false and the
    // second true.
    clickDue_ = holds_ == 1;
    if (holds_ > 0 && --holds_ == 0) released();
}

void Control::onClick(const PointerEvent&) {
    if (std::exchange(clickDue_, false) && usable()) activate();
}

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) != on) changed(on);
}

}  // namespace engine
