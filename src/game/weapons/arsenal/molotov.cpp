/*
 * Runs a throw as a timed sequence over one clip, with one bottle in hand and the rest in reserve.
 * shoot() starts throwprojectile(), which empties the hand, and setreload() shows the next bottle.
 * Once both counts are zero, isSpent() makes ready() skip Firearm and operate() play emptyAnim.
 */
#include "game/weapons/arsenal/molotov.h"

#include "engine/anim/clip_player.h"
#include "engine/physics/rigidbody.h"

namespace game {

using namespace engine;

molotov::molotov() {
    speed = 3;
    ammo = 5;
    currentammo = clipSize = 1;
    handling.aim = AimControl::none;
    handling.turnRate = 2;
    rules.autoFires = false;
    rules.readsReloadButton = false;
    rules.crossHair = CrossHairRule::never;
}

void molotov::ready() {
    lighterparticles->setActive(false);
    bottleparticles->setActive(false);
    handmolotov->setActive(true);
    if (!isSpent()) Firearm::ready();
}

void molotov::operate() {
    Firearm::operate();
    if (myanimation->isPlaying()) return;
    if (isSpent()) {
        perform(emptyAnim);
    } else if (!reloading()) {
        rest();
    }
}

Routine molotov::throwprojectile() {
    playFireSound(fireSound);
    myanimation->state(fireAnim).speed = fireAnimSpeed;
    const float length = perform(fireAnim);
    lighterparticles->setActive(true);
    co_await seconds(length * 0.3f);

    lighterparticles->setActive(false);
    bottleparticles->setActive(true);
    co_await seconds(length * 0.34f);

    bottleparticles->setActive(false);
    handmolotov->setActive(false);
    // The bottle leaves at 0.64 of the clip's length, or 1.28 seconds into one of 2.
    currentammo = 0;
    Object& bottle = spawn(projectile, projectilePos->position(), projectilePos->rotation());
    // A throwforce of 200 gives 50 upwards and 200 forwards, in the bottle's own axes.
    bottle.require<Rigidbody>().addRelativeForce({0, throwforce / 4, throwforce});
}

Routine molotov::setreload() {
    handmolotov->setActive(true);
    return changeMagazine(reloadAnim, readySound);
}

}  // namespace game
