/*
 * Gives a kit to an object that enters its trigger, if it is tagged as the player and carries the
 * inventory itself.
 */
#include "game/weapons/kit_pickups.h"

#include "game/core/tags.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

void KitPickup::onTriggerEnter(Collider& other) {
    auto* inventory = other.object().get<weaponselector>();
    if (other.object().tag != tag::player || !inventory) return;
    giveTo(*inventory);
    inventory->playSwithSound();
    // Comes last, since giveTo still reads this object's fields.
    destroyNow(object());
}

void TriggerWeapon::giveTo(weaponselector& inventory) {
    inventory.holdWeapon(weaponNumber);
}

void grenadepickup::giveTo(weaponselector& inventory) {
    ++inventory.grenade;
}

}  // namespace game
