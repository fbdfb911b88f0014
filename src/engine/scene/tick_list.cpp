/*
 * Calls one kind of tick on its components in the order they joined. Removal leaves a null, so
 * indices hold during a walk, and the next `run` closes the gaps first.
 */
#include "engine/scene/tick_list.h"

#include "engine/platform/log.h"

namespace engine {

void TickList::add(Component& component) {
    int& slot = component.tickSlots_[tick_];
    // A slot of 0 or more means already listed.
    if (!component.ticks_[tick_] || slot >= 0) return;
    slot = static_cast<int>(components_.size());
    components_.push_back(&component);
}

void TickList::remove(Component& component) {
    int& slot = component.tickSlots_[tick_];
    if (slot < 0) return;
    components_[static_cast<std::size_t>(std::exchange(slot, -1))] = nullptr;
    hasGaps_ = true;
}

void TickList::run() {
    if (hasGaps_) closeGaps();
    if (tick_ == Component::step) callAll<&Component::onStep>();
    if (tick_ == Component::frame) callAll<&Component::onFrame>();
    if (tick_ == Component::lateFrame) callAll<&Component::onLateFrame>();
}

template <void (Component::*Callback)()>
void TickList::callAll() {
    // The count is fixed first, so components added by a callback wait for the next run.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        if (Component* component = components_[i]) logFailures([=] { (component->*Callback)(); });
    }
}

void TickList::closeGaps() {
    std::erase(components_, nullptr);
    // With a gap at 1, the component in slot 2 moves to 1.
    for (int slot = 0; Component * component : components_) component->tickSlots_[tick_] = slot++;
    hasGaps_ = false;
}

}  // namespace engine
