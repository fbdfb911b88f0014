/*
 * Weapons without ammunition that swing on the fire control. A strike plays its sound and clip at
 * once and deals its damage later, from the same routine.
 */
#include "game/weapons/arsenal/hand_weapons.h"

#include "engine/scene/chance.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

HandWeapon::HandWeapon() {
    ammo = currentammo = 0;
    handling.aim = AimControl::none;
}

int HandWeapon::startingReserve() const {
    return weaponselector::noAmmunition;
}

StrikingWeapon::StrikingWeapon() {
    speed = 2;
    range = 2;
    handling.lowestPitch = 0.98f;
}

void StrikingWeapon::operate() {
    if (!retract && !busy() && control::pulled(control::fire)) start(strike());
}

Routine StrikingWeapon::strike() {
    playFireSound(cosmeticChance().pick(fireSounds));
    perform(cosmeticChance().pick(strikeClips()));
    // Holds the hit back until the swing has had time to reach its target.
    co_await seconds(strikeDelay);
    weaponfirer->fireMelee();
}

void flashlight::operate() {
    StrikingWeapon::operate();
    if (!busy()) rest();
}

void knife::ready() {
    // Back to the first grip each time it is readied, so the first switch plays switchB.
    isA = true;
    StrikingWeapon::ready();
}

void knife::operate() {
    // Handled before the strike, so with both controls pulled the grip changes first.
    if (!busy() && control::pulled(control::aim)) {
        isA = !isA;
        perform(isA ? switchA : switchB, readySound);
    }
    StrikingWeapon::operate();
}

}  // namespace game
