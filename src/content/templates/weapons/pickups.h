#pragma once

#include "engine/scene/template.h"

namespace content {

/// An ammunition crate that finds itself free ground beside the place where it is spawned.
engine::Template ammoCrateNearby();

/// Defines what a level can lay out for the first-person rig to collect: "Props/Weapon/N" and
/// "Props/SpareWeapon/N" for each gun id, "Props/StoreWeapon/N" for each gun of the catalogue,
/// "Props/Ammunition", "Props/AmmoCrate" and "Props/Grenade". Each stands on the ground.
void definePickupResources();

}  // namespace content
