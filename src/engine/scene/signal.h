#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// An ordered list of listeners. One that has an owner is dropped when its owner is destroyed.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(Listener listener) { connections_.push_back({{}, false, std::move(listener)}); }
    void connect(Component& owner, Listener listener) {
        std::erase_if(connections_, [](const Connection& other) { return other.orphaned(); });
        connections_.push_back({owner, true, std::move(listener)});
    }
    void clear() { connections_.clear(); }
    bool empty() const { return connections_.empty(); }

    /// Calls the list as it stands now, so listeners may change it meanwhile.
    void operator()(Args... args) const {
        const std::vector<Connection> connections = connections_;
        for (const Connection& connection : connections) {
            if (!connection.orphaned()) connection.listener(args...);
        }
    }

private:
    struct Connection {
        Ref<Component> owner;
        bool owned;
        Listener listener;

        bool orphaned() const { return owned && !owner; }
    };
    std::vector<Connection> connections_;
};

}  // namespace engine
