/*
 * Adds `rounds` and plays a sound whenever a collider tagged as the player enters; other colliders
 * are logged and then ignored.
 */
#include "game/world/pick_up_handler.h"

#include "game/core/point_sounds.h"
#include "game/core/tags.h"
#include "game/weapons/weapon_ammo_manager_cs.h"

namespace game {

using namespace engine;

void PickUpHandler::onTriggerEnter(Collider& other) {
    logInfo("collisionENter {}", other.object().tag);
    if (other.object().tag != tag::player) return;
    WeaponAmmoManagerCS::AddAmmos(rounds);
    playSoundAt(pickUpSound, position());
}

}  // namespace game
