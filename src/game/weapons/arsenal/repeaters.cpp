/*
 * Splits a shot into a firing clip and a hand-worked stroke that ejects the case. setfire() raises
 * strokeDue_ between the two, and busy() reports it so that the gap counts as busy. shotgun and
 * sniper replace the reload with sequences timed by shares of their clips.
 */
#include "game/weapons/arsenal/repeaters.h"

#include "engine/anim/clip_player.h"

namespace game {

using namespace engine;

Repeater::Repeater() {
    handling.zoomSlider = false;
    rules.scalesFireClip = false;
}

Routine Repeater::setfire() {
    fireRays();
    const float length = discharge(fireAnim);
    // The last round ends here, with no stroke and no case, unless pumpsWhenEmpty is set.
    if (currentammo <= 0 && !pumpsWhenEmpty) co_return;
    strokeDue_ = true;
    co_await seconds(length);
    strokeDue_ = false;
    perform(pumpAnim, pumpSound);
    start(ejectshell(shellejectdelay * ejectShare, shellPos));
}

void Repeater::interrupt() {
    Firearm::interrupt();
    // If the interruption ends setfire() during its wait, nothing else would clear this and busy()
    // would stay true.
    strokeDue_ = false;
}

blaster::blaster() {
    rules.autoFires = false;
    pumpsWhenEmpty = true;
}

shotgun::shotgun() {
    handling.retractSteps = 4;
}

void shotgun::ready() {
    handshell->setActive(false);
    Repeater::ready();
}

Routine shotgun::setreload() {
    co_await seconds(performLoading(toreloadAnim));
    while (currentammo < clipSize && ammo > 0) {
        const float length = performLoading(reloadonceAnim, reloadonceSound);
        handshell->setActive(true);
        co_await seconds(length * 0.4f);
        // Shells go in singly, each at 40% of its clip, so an interrupted reload keeps the earlier
        // ones.
        loadRounds(1);
        handshell->setActive(false);
        co_await seconds(length * 0.6f);
    }
    start(ejectshell(shellejectdelay * 1.5f, shellPos));
    co_await seconds(performLoading(reloadlastAnim, reloadlastSound));
}

sniper::sniper() {
    handling.zoomSlider = true;
    rules.autoFires = false;
    rules.spreadFollowsPose = false;
    rules.aimsWhileReloading = true;
    ejectShare = 0.5f;
}

Routine sniper::setreload() {
    logInfo("aaho coming");
    myanimation->state(reloadAnim).speed = 1.5f;
    const float length = performLoading(reloadAnim, reloadSound);
    start(deactivateShell(length / 2));
    co_await seconds(length * 0.2f);
    // Rounds arrive at 20% of the clip, and the bolt stroke starts at 50%.
    refill();
    co_await seconds(length * 0.3f);
    myanimation->state(pumpAnim).speed = 2;  // From now on, after shots too.
    co_await seconds(perform(pumpAnim, pumpSound) / 4);
}

}  // namespace game
