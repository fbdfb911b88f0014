#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running components that override one per-frame callback, in the order they began to run.
class TickList {
public:
    explicit TickList(Component::Tick tick) : tick_(tick) {}

    /// Does nothing for a component that does not override the callback.
    void add(Component& component);
    void remove(Component& component);

    /// Calls each once. Those added meanwhile wait for the next run; those removed are skipped.
    void run();

private:
    template <void (Component::*Callback)()>
    void callAll();
    void closeGaps();

    Component::Tick tick_;
    std::vector<Component*> components_;  ///< Null where one was removed.
    bool hasGaps_ = false;
};

}  // namespace engine
