/*
 * Fires and reloads two barrels by the count in currentammo: exactly 1 fires through fireRays(),
 * any other count from the left muzzle, and a reload fills both barrels or tops up one.
 */
#include "game/weapons/arsenal/thumper.h"

#include <algorithm>

#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

Thumper::Thumper() {
    handling.zoomSlider = false;
    rules.autoFires = false;
}

void Thumper::shoot() {
    if (currentammo == 1) {
        fireRays();
    } else {
        fireRaysFrom(muzzleLeft, muzzlesmokeleft);
    }
    discharge(fireAnim);
}

Routine Thumper::setreload() {
    start(dropSpentCases(shellejectdelay));
    if (currentammo > 0) {
        co_await setreload2();
        co_return;
    }
    const float length = performLoading(reloadAnim, reloadSound);
    co_await seconds(length * 0.5f);
    loadBarrel();
    co_await seconds(length * 0.2f);
    loadBarrel();
    co_await seconds(length * 0.3f);
}

Routine Thumper::setreload2() {
    const float length = performLoading(reload2Anim, reload2Sound);
    co_await seconds(length / 2);
    loadBarrel();
    co_await seconds(length / 2);
}

// A barrel takes half the capacity, for one round of the reserve.
void Thumper::loadBarrel() {
    // With clipSize 2 and one round in reserve, the first call loads 1 and the second finds
    // nothing to load. At clipSize 1, the max keeps the half from rounding down to 0.
    const int rounds = std::min({std::max(clipSize / 2, 1), ammo, clipSize - currentammo});
    if (rounds <= 0) return;
    currentammo += rounds;
    inventory->UpdateCurrentWeaponAmmo(--ammo);
}

}  // namespace game
