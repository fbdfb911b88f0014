/*
 * Hands each shot to shootSlot with the launcher list; chooseAndFire records the slot as
 * CurrentWeapon first.
 */
#include "game/enemies/machines/weapon_slots.h"

#include "game/weapons/weapon_launcher.h"

namespace game {

void WeaponSlots::fire(int slot, float damage) const {
    shootSlot(WeaponLists, slot, damage);
}

void WeaponSlots::chooseAndFire(int slot, float damage) {
    CurrentWeapon = slot;
    fire(slot, damage);
}

}  // namespace game
