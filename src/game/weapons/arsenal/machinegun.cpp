/*
 * Keeps the visible cartridges in step with currentammo: operate() updates the belt and nextbullet
 * before Firearm runs, and shoot() hides nextbullet.
 */
#include "game/weapons/arsenal/machinegun.h"

#include <algorithm>

namespace game {

using namespace engine;

machinegun::machinegun() {
    handling.retractSpeed = 5;
    handling.zoomSlider = false;
    handling.pitchSpread = 0.2f;
    rules.kickTo = 0.05f;
    rules.refillShare = 0.35f;
}

void machinegun::operate() {
    showBelt();
    if (nextbullet && currentammo > 0 && busy() && triggerPulled()) nextbullet->setActive(true);
    Firearm::operate();
}

// Only a long belt shows cartridges again; a short one only loses them.
void machinegun::showBelt() {
    const int count = static_cast<int>(bullets.size());
    if (currentammo >= count) {
        for (const auto& bullet : bullets) bullet->setActive(true);
        nextbullet = {};
    } else if (currentammo < count - 1) {
        // With 3 rounds left, indices 4 to 7 go dark and bullets[3] becomes the one that blinks.
        // At 0 all eight are hidden.
        const int shown = currentammo > 0 ? currentammo + 1 : 0;
        for (int i = shown; i < count; ++i) bullets[i]->setActive(false);
        nextbullet = bullets[std::max(currentammo, 0)];
    }
}

void machinegun::shoot() {
    if (nextbullet) nextbullet->setActive(false);
    Firearm::shoot();
}

Routine machinegun::setreload() {
    // An empty belt with 6 or more in reserve takes the full reload, and so does one with 7 rounds
    // or more.
    const bool isShort = (currentammo >= 1 && currentammo <= 6) || ammo < 6;
    return isShort ? changeMagazine(reload2Anim, reload2Sound) : Firearm::setreload();
}

}  // namespace game
