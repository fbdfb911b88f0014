#pragma once

#include "game/weapons/weapon_launcher.h"

// The launchers of enemy machines and of the player's mounts. Each is a new child of its muzzle.
namespace content::machines {

/// Fires bursts of `burst` rounds at the player, `pause` seconds apart.
game::WeaponLauncher& addEnemyGun(engine::Object& muzzle, int burst, float pause);
game::WeaponLauncher& addEnemyRockets(engine::Object& muzzle);

struct GunFigures {
    float damage;  ///< Of one round.
    float roundsPerSecond;
    int belt;  ///< Rounds.
};

/// Fires at what lies under the cross-hair.
game::WeaponLauncher& addPlayerGun(engine::Object& muzzle, const GunFigures& figures);
/// Locks on to the machine that it is pointed at, and fires a homing missile.
game::WeaponLauncher& addPlayerMissiles(engine::Object& muzzle);

}  // namespace content::machines
