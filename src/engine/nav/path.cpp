/*
 * Gives a waypoint's current world position, throwing if the index is out of range.
 */
#include "engine/nav/path.h"

#include "engine/scene/object.h"

namespace engine {

Vec3 Path::waypoint(int index) const {
    return object().worldPose().toWorld(waypoints.at(index));
}

}  // namespace engine
