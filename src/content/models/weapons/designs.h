#pragma once

#include "content/models/weapons/design.h"

// One design for each `Model`, by the file that has it.
namespace content::weapons::designs {

// handguns.cpp
Design pistol();
Design twinPistols();
Design shield();

// revolver.cpp
Design revolver();

// rifles.cpp
Design assaultRifle();
Design sniperRifle();
Design pulser();

// shotguns.cpp
Design shotgun();
Design blaster();
Design thumper();

// heavy_guns.cpp
Design machineGun();
Design minigun();
Design flamethrower();

// launchers.cpp
Design slugger();
Design rocketLauncher();

// bows.cpp
Design crossbow();
Design bow();

// explosives.cpp
Design grenadeHand();
Design remoteBomb();
Design molotov();

// hand_weapons.cpp
Design meleeHand();
Design knife();
Design baseballBat();
Design flashlight();
Design chainsaw();

}  // namespace content::weapons::designs
