#pragma once

#include "engine/math/vector.h"
#include "engine/scene/shared.h"

namespace engine {

/// The size of the picture in pixels, whatever their density. The window keeps it up to date.
struct Screen {
    int width = 1280;
    int height = 720;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float aspect() const { return size().x / size().y; }
};

inline Screen& screen() {
    return shared<Screen>();
}

}  // namespace engine
