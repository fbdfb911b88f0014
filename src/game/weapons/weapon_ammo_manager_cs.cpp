#include "game/weapons/weapon_ammo_manager_cs.h"

namespace game {

void WeaponAmmoManagerCS::enablePoison() {
    poison->setActive(true);
    poison->send("Strike");  // A second strike finds it active already.
    cancelCalls("disablePoison");
    callAfter("disablePoison", 5, &WeaponAmmoManagerCS::disablePoison);
}

}  // namespace game
