/*
 * Fires the launcher in a numbered slot, and does nothing for a number off the list or an empty
 * slot.
 */
#include "game/enemies/weapon_slots.h"

#include "game/weapons/weapon_launcher.h"

namespace game {

void WeaponSlots::fire(int slot, float damage) const {
    if (slot < 0 || slot >= std::ssize(WeaponLists) || !WeaponLists[slot]) return;
    WeaponLists[slot]->require<WeaponLauncher>().Shoot(damage);
}

void WeaponSlots::chooseAndFire(int slot, float damage) {
    // Stored even if nothing can be fired from it.
    CurrentWeapon = slot;
    fire(slot, damage);
}

}  // namespace game
