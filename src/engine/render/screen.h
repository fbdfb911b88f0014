#pragma once

#include "engine/math/vector.h"
#include "engine/scene/shared.h"

namespace engine {

/// The size of the picture in pixels. Whoever owns the window keeps it true.
struct Screen {
    int width = 1280;
    int height = 720;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Vec2 centre() const { return size() * 0.5f; }
};

inline Screen& screen() {
    return shared<Screen>();
}

}  // namespace engine
