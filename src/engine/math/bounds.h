#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned box. It starts empty, and grows to hold what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace engine
