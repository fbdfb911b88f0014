/*
 * Keeps named controls whose held state and axis last until rewritten, while the commit phase
 * clears the marks of going down and up.
 */
#include "engine/input/virtual_input.h"

#include "engine/scene/engine.h"

namespace engine {

VirtualInput::VirtualInput() {
    Engine::current().on(Phase::commit, [this] {
        for (auto& [name, control] : controls_) control.wentDown = control.wentUp = false;
    });
}

void VirtualInput::setButton(std::string_view name, bool down) {
    Control& control = controls_[std::string(name)];
    // Repeating a state marks nothing. A press and release within one frame leave both marks set
    // and the button up.
    if (control.held == down) return;
    control.held = down;
    (down ? control.wentDown : control.wentUp) = true;
}

void VirtualInput::setAxis(std::string_view name, float value) {
    controls_[std::string(name)].axis = value;
}

float VirtualInput::axis(std::string_view name) const {
    const Control control = find(name);
    return control.axis == 0 && control.held ? 1 : control.axis;
}

// Reading an unknown name adds no entry.
VirtualInput::Control VirtualInput::find(std::string_view name) const {
    const auto entry = controls_.find(name);
    return entry == controls_.end() ? Control{} : entry->second;
}

}  // namespace engine
