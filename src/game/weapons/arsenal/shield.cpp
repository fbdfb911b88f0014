/*
 * Holding "Aim" at the hip raises the guard, and canfire is cleared before Firearm::operate()
 * runs.
 */
#include "game/weapons/arsenal/shield.h"

#include "game/player/virtual_controls.h"

namespace game {

using namespace engine;

void shield::ready() {
    isguarding = false;
    Firearm::ready();
}

void shield::operate() {
    const bool raised = pose() == WeaponPose::hip && canaim && control::pulled(control::aim);
    // The state changes even during a reload; only the clip is skipped.
    if (raised != std::exchange(isguarding, raised) && !reloading()) {
        perform(raised ? guardAnim : unguardAnim);
    }
    if (isguarding) canfire = false;
    Firearm::operate();
}

}  // namespace game
