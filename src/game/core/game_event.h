#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// An ordered list of handlers, each a component and one of its operations.
class GameEvent {
public:
    /// A pair that is added twice runs twice.
    template <class Target, class Owner>
    void add(Target& target, void (Owner::*operation)()) {
        handlers_.push_back({target, operation, [&target, operation] { (target.*operation)(); }});
    }

    /// Takes out the last such pair, if there is one.
    template <class Target, class Owner>
    void remove(Target& target, void (Owner::*operation)()) {
        removeLast(target, [operation](const std::any& other) {
            const auto* same = std::any_cast<void (Owner::*)()>(&other);
            return same && *same == operation;
        });
    }

    /// Calls the list as it stands now, passing over components that were destroyed.
    void raise();

private:
    struct Handler {
        engine::Ref<engine::Component> target;
        std::any operation;
        std::function<void()> call;
    };

    void removeLast(const engine::Component& target,
                    const std::function<bool(const std::any&)>& isOperation);

    std::vector<Handler> handlers_;
};

}  // namespace game
