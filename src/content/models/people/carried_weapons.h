#pragma once

#include "engine/mesh/shape.h"

namespace content::human {

/// Where the left fist goes, from the right one.
inline constexpr engine::Vec3 rifleForegrip{0, 0.025f, 0.26f};
inline constexpr engine::Vec3 launcherForegrip{0, 0.01f, 0.16f};

/// A weapon as others are seen to carry it: few triangles, and stout enough to show from afar.
/// Its origin is in the right fist, and its barrel runs along z.
struct CarriedWeapon {
    engine::Shape shape;
    engine::Vec3 muzzle;
};

CarriedWeapon carriedRifle(engine::Color furniture);
CarriedWeapon carriedCarbine();
CarriedWeapon carriedMachineGun();
CarriedWeapon carriedScopedRifle(engine::Color furniture);
CarriedWeapon carriedLauncher();

/// A launcher's warhead, pointing up from the origin.
engine::Shape carriedRocket();
/// Centred and upright.
engine::Shape carriedGrenade();

}  // namespace content::human
