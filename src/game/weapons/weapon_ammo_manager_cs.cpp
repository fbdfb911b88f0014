/*
 * Answers for the ammunition of whichever rig is live and times the air strike; without a rig,
 * added ammunition is dropped and the reserve does not count as empty.
 */
#include "game/weapons/weapon_ammo_manager_cs.h"

#include <algorithm>

#include "game/player/current_rig.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/weapons/weaponselector.h"

namespace game {

void WeaponAmmoManagerCS::AddAmmos(int count) {
    if (engine::Object* rig = currentRig()) rig->broadcast("addAmmosJS", count);
}

bool WeaponAmmoManagerCS::isReserveEmpty() {
    const engine::Object* rig = currentRig();
    if (!rig) return false;
    if (const auto* inventory = rig->get<weaponselector>()) return inventory->isReserveEmpty();
    const auto* soldier = rig->get<PlayerControllerMain>();
    return soldier && std::ranges::count(gunSlots, soldier->wIndex) > 0 &&
           soldier->selected().Magzine <= 0;
}

void WeaponAmmoManagerCS::enablePoison() {
    poison->setActive(true);
    poison->send("Strike");  // A second strike finds it active already.
    // Drops the end set by an earlier strike: strikes at 0 s and 3 s switch the object off at 8 s,
    // not at 5 s.
    cancelCalls("disablePoison");
    callAfter("disablePoison", 5, &WeaponAmmoManagerCS::disablePoison);
}

}  // namespace game
