#pragma once

#include <vector>

#include "engine/scene/object.h"

// The weapons that the player mans, and what they are mounted on. Every model has its origin at
// the weapon's pivot, and is made to be seen from `gunnerEye`.
namespace content::machines {

inline constexpr engine::Vec3 gunnerEye{0, 0.37f, -1.35f};

/// Metres from the ground up to the pivot.
inline constexpr float nestPivotHeight = 1.45f;
inline constexpr float truckPivotHeight = 2.0f;

/// One gun of a mount. Its muzzle looks along the shot.
struct MountedBarrel {
    engine::Object& slide;  ///< What recoils.
    engine::Object& muzzle;
    engine::Object* cluster = nullptr;  ///< Barrels that spin.
};

struct MountedWeapon {
    std::vector<MountedBarrel> guns;
    engine::Object* missileMuzzle = nullptr;
};

/// Each goes on the object that is aimed, and has the gunner's hands on it.
MountedWeapon addHeavyGun(engine::Object& cradle);
MountedWeapon addMissileLauncher(engine::Object& cradle);
MountedWeapon addTwinGuns(engine::Object& cradle);
MountedWeapon addDoorGun(engine::Object& cradle);

/// A tripod behind sandbags.
void addNest(engine::Object& parent);
/// An open patrol truck with its driver.
void addGunTruck(engine::Object& parent);
/// A helicopter's cabin, whose open door looks along z and whose nose is towards -x.
void addCabin(engine::Object& parent);

}  // namespace content::machines
