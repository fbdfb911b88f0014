#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }

    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// The point at `fraction` of the way across, unclamped.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    /// What the two share, which may be empty.
    Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
