#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

enum class Gun {
    pistol,
    assaultRifle,
    sniperRifle,
    slugger,
    rocketLauncher,
    shotgun,
    revolver,
    akimbo,
    machineGun,
    minigun,
    blaster,
    thumper,
    pulser,
    crossbow,
    bow,
    flamethrower,  ///< Its `fire` loops.
    carbine,
    battleRifle,
    enemyRifle,
    mountedGun,
    missile,
    tankGun,
    last = tankGun
};

struct GunSounds {
    engine::AudioClip fire;
    engine::AudioClip reload;
    engine::AudioClip ready;
    engine::AudioClip empty;
};

GunSounds gun(Gun kind);

/// The steps of loading round by round, and of working an action between shots.
engine::AudioClip openAction();
engine::AudioClip loadRound();
engine::AudioClip closeAction();
engine::AudioClip pump();
engine::AudioClip bolt();
engine::AudioClip drawBow();

engine::AudioClip switchWeapon();
engine::AudioClip aim();
/// A switch: the torch, the detonator.
engine::AudioClip toggle();
engine::AudioClip placeCharge();
engine::AudioClip pullPin();
/// A throw, or a heavy swing.
engine::AudioClip swing();
engine::AudioClip knifeSlash();
engine::AudioClip lockOnSeeking();
engine::AudioClip lockOnLocked();
engine::AudioClip chainsawStart();

/// These loop.
engine::AudioClip chainsawIdle();
engine::AudioClip chainsawCut();
engine::AudioClip minigunSpin();
engine::AudioClip rocketFlight();

}  // namespace content::sounds
