#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;  ///< A unit vector.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
