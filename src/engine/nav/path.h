#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A route for `PathFollower`s.
class Path : public Component {
public:
    std::vector<Vec3> waypoints;  ///< In the object's own space.

    explicit Path(std::vector<Vec3> points = {}) : waypoints(std::move(points)) {}

    int waypointCount() const { return static_cast<int>(waypoints.size()); }
    /// In the world.
    Vec3 waypoint(int index) const;
};

}  // namespace engine
