/*
 * Spawns a grenade at `origin`, turned the way this object faces, and stops it from colliding with
 * its thrower.
 */
#include "game/weapons/projectiles/gernade_throw.h"

#include "engine/physics/physics.h"

namespace game {

using namespace engine;

void GernadeThrow::ThroughIt() {
    Object& thrown = spawn(Gernade, origin->position(), lookRotation(forward()));
    if (auto* own = object().getInParents<Collider>()) {
        physics().ignoreCollision(*own, thrown.require<Collider>());
    }
}

}  // namespace game
