#pragma once

#include <memory>

#include "engine/scene/shared.h"

namespace engine {

class DrawList;

/// Lays out the running canvases, brings touches and keys to them, and draws them.
class Interface {
public:
    Interface();
    ~Interface();

    /// Adds the whole interface to `list`.
    void draw(DrawList& list);

    /// Brings every widget to its place now. Each frame does this before it is drawn.
    void layOut();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

inline Interface& interface() {
    return shared<Interface>();
}

}  // namespace engine
