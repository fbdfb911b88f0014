/*
 * Hands its weapon to the first player who touches it, then switches itself off. A store weapon
 * goes in through AddWeapon and is announced; any other brings its own ammunition and clip size,
 * with no popup.
 */
#include "game/weapons/add_weapon_with_ammo.h"

#include "game/core/game_controller.h"
#include "game/core/sound_controller.h"
#include "game/core/tags.h"
#include "game/economy/weapon_manager_store.h"
#include "game/hud/pop_up_base.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

void AddWeaponWithAmmo::SetGunName() {
    // Ids other than 0 and 8 keep the name they have.
    if (gunId == 0) gunName = "Pistol";
    if (gunId == 8) gunName = "Remote Bomb";
}

bool AddWeaponWithAmmo::isOwned() const {
    return hub().weaponManager->GetIsGunUnlocked(gunId);
}

void AddWeaponWithAmmo::onStart() {
    if (shouldUnlockFromStore && hub().SelectedLevel != 1 && isOwned()) object().setActive(false);
}

void AddWeaponWithAmmo::onTriggerEnter(Collider& other) {
    // The tag is tested first, so something else entering the volume does not use up the pickup.
    // The exchange lets only one entry through.
    if (other.object().tag != tag::player || std::exchange(isCollected, true)) return;
    if (hub().soundController) hub().soundController->PlayGunCollectSound();
    auto* inventory = other.object().get<weaponselector>();
    if (shouldUnlockFromStore) {
        if (inventory) inventory->AddWeapon(gunId);
        announce();
    } else if (inventory) {
        inventory->AddWeaponWithAmmos(gunId, ammos, clipSize);
    }
    // Reached without an inventory too, so the pickup goes even if nobody received the weapon.
    object().setActive(false);
}

void AddWeaponWithAmmo::announce() const {
    PopUpBase popUp{.description = isOwned() ? tr("{} Collected", gunName) : "New Weapon Unlocked",
                    .screenStayTime = 2};
    if (hub().uiPopUpManager) hub().uiPopUpManager->ShowPopUp("SmallPopUp", &popUp);
}

}  // namespace game
