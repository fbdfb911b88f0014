/*
 * Turns look input into rotation, the body taking the yaw and the camera the pitch. Both share
 * `turn`, which scales by frame time and picks the slower or faster rate by whether the player
 * aims.
 */
#include "game/player/kit_look.h"

#include <algorithm>

#include "engine/input/virtual_input.h"
#include "engine/scene/game_time.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

float LookRate::turn(const char* axis, bool aiming) const {
    return virtualInput().axis(axis) * (aiming ? aimSens : normalSens) * smooth * deltaTime() *
           speed;
}

void playerrotate::onCreate() {
    refWeaponSelector = object().require<weaponselector>();
}

void playerrotate::onFrame() {
    const float rotationX = turn(control::lookX, refWeaponSelector->isZoomed);
    object().setLocalEuler({0, object().localEuler().y + rotationX, 0});
}

void camerarotate::onCreate() {
    inventory_ = object().getInParents<weaponselector>();
}

void camerarotate::onFrame() {
    // Slowed whenever the yaw is, or an aimed view would move in ellipses.
    const bool aiming = virtualInput().held(control::aim) || (inventory_ && inventory_->isZoomed);
    // The running angle itself is clamped, so pushing on at a limit stores nothing up and turning
    // back answers at once.
    rotationY = std::clamp(rotationY + turn(control::lookY, aiming), minimumY, maximumY);
    object().setLocalEuler({-rotationY, object().localEuler().y, 0});
}

}  // namespace game
