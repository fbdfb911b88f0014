#pragma once

#include "engine/scene/object.h"

namespace game {

/// The numbers through which the inventory configures any first-person weapon.
class FPSCommonWeaponSpecs : public engine::Component {
public:
    float aimFOV = 45;  ///< Degrees of the main camera while aiming.
    float normalFOV = 65;
    float weaponnormalFOV = 32;  ///< Degrees of the weapon camera.
    float weaponaimFOV = 20;
    float speed = 1;    ///< Metres a second at which the model changes pose.
    float damage = 50;  ///< Of one ray.
    float range = 100;  ///< Metres.
    int ammo = 200;     ///< Rounds in reserve.
    int currentammo = 20;
    int clipSize = 20;
    float fireAnimSpeed = 1.1f;  ///< With the fire clip's length, it sets the rate of fire.

    /// False for a weapon that keeps its own numbers, whatever the store or a level says.
    virtual bool takesLoadout() const { return true; }
};

}  // namespace game
