/*
 * Alternates shots between the inherited gun and a second set of muzzle, sound, clip and shell
 * fields.
 */
#include "game/weapons/arsenal/akimbo_shooter.h"

#include "engine/audio/audio_source.h"

namespace game {

using namespace engine;

akimboShooter::akimboShooter() {
    handling.retractSteps = 1;
    rules.crossHair = CrossHairRule::always;
}

void akimboShooter::shoot() {
    // Tests the old value while flipping it: false sends the first shot to Firearm, true the next
    // one to the second gun.
    if (!std::exchange(fireleft, !fireleft)) return Firearm::shoot();
    fireRaysFrom(muzzle2, muzzlesmoke2, fireAudioSource2.get());
    discharge(fireAnim2);
    start(ejectshell(shellejectdelay, shellPos2));
}

}  // namespace game
