/*
 * Passes fire requests, by index or by development key, to the rig's launchers through shootSlot,
 * with a damage of 0 so that projectiles keep their own.
 */
#include "game/weapons/weapon_controller.h"

#include "engine/input/input.h"
#include "engine/scene/chance.h"
#include "engine/scene/object.h"
#include "game/weapons/weapon_launcher.h"

namespace game {

using namespace engine;

void WeaponController::LaunchWeapon(int index) {
    // The upper bound is left out of the draw, so this gives 1 or 2.
    CurrentWeapon = index == 1 && doubleMachine ? chance().range(1, 3) : index;
    LaunchWeapon();
}

void WeaponController::fireEntry(int index) {
    shootSlot(WeaponLists, index, 0);
}

void WeaponController::onFrame() {
    if (input().devKeyHeld(Key::f)) fireEntry(CurrentWeapon = 0);
    if (input().devKeyHeld(Key::g)) {
        fireEntry(1);
        fireEntry(CurrentWeapon = 2);
    }
}

}  // namespace game
