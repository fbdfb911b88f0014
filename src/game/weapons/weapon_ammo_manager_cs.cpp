#include "game/weapons/weapon_ammo_manager_cs.h"

#include "game/player/current_rig.h"

namespace game {

void WeaponAmmoManagerCS::AddAmmos(int count) {
    if (engine::Object* rig = currentRig()) rig->broadcast("addAmmosJS", count);
}

void WeaponAmmoManagerCS::enablePoison() {
    poison->setActive(true);
    poison->send("Strike");  // A second strike finds it active already.
    cancelCalls("disablePoison");
    callAfter("disablePoison", 5, &WeaponAmmoManagerCS::disablePoison);
}

}  // namespace game
