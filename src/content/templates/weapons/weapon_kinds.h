#pragma once

namespace content {

/// Rounds of fuel in the flamethrower's tank. It comes with three tanks more, found or given.
inline constexpr int flamethrowerTank = 50;

// Each of these makes a working weapon of the model on the bench.

struct WeaponBench;

// In `bullet_guns.cpp`.
void fitPistol(const WeaponBench& bench);
void fitAssaultRifle(const WeaponBench& bench);
void fitSniperRifle(const WeaponBench& bench);
void fitShotgun(const WeaponBench& bench);
void fitRevolver(const WeaponBench& bench);
void fitTwinPistols(const WeaponBench& bench);
void fitMachineGun(const WeaponBench& bench);
void fitMinigun(const WeaponBench& bench);
void fitBlaster(const WeaponBench& bench);
void fitThumper(const WeaponBench& bench);
void fitShield(const WeaponBench& bench);

// In `launching_weapons.cpp`.
void fitSlugger(const WeaponBench& bench);
void fitRocketLauncher(const WeaponBench& bench);
void fitRemoteBomb(const WeaponBench& bench);
void fitPulser(const WeaponBench& bench);
void fitCrossbow(const WeaponBench& bench);
void fitBow(const WeaponBench& bench);
void fitFlamethrower(const WeaponBench& bench);
void fitMolotov(const WeaponBench& bench);

// In `close_weapons.cpp`.
void fitKnife(const WeaponBench& bench);
void fitBaseballBat(const WeaponBench& bench);
void fitFlashlight(const WeaponBench& bench);
void fitChainsaw(const WeaponBench& bench);

}  // namespace content
