/*
 * Aims from the soldier's chest at the player's aim point, with the slope of that line held within
 * a limit before it becomes a rotation.
 */
#include "game/enemies/soldiers/facing.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/player/current_rig.h"

namespace game {

using namespace engine;

Quat facingPlayer(const Object& soldier) {
    constexpr float chestHeight = 1.3f;
    constexpr float steepestSlope = 0.2f;  // Any more, and he would seem to topple.
    const Object* player = currentRig();
    if (!player) return soldier.rotation();
    Vec3 way = aimPointOf(*player) - (soldier.position() + axis::up * chestHeight);
    // At 10 m of level distance, way.y is held between -2 and 2.
    const float limit = steepestSlope * length(flattened(way));
    way.y = std::clamp(way.y, -limit, limit);
    return lookRotation(way);
}

}  // namespace game
