#pragma once

#include "engine/mesh/shape.h"

namespace engine {

struct Darkening {
    float reach = 0;         ///< Metres within which parts shade each other; 0 suits the size.
    float strength = 0.45f;  ///< Light lost by a corner that is wholly shut in.
    float underside = 0.2f;  ///< Light lost by a face that looks straight down.
    bool onGround = false;   ///< Whether the plane y = 0 shades it too.
};

/// Bakes soft shade into the corners and undersides of a finished, painted shape.
Shape darkened(Shape shape, const Darkening& darkening = {});

}  // namespace engine
