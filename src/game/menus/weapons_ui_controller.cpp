/*
 * Shows one gun of the catalogue with its price and upgrade rows, and sells both. Browsing, buying
 * and upgrading all end in `UpdateUIDetails`, which redraws the whole page from the weapon
 * manager, so no widget has to be updated by itself. Each sale passes its price and a callback
 * with the goods to `purchase`.
 */
#include "game/menus/weapons_ui_controller.h"

#include "engine/ui/label.h"
#include "game/core/sound_controller.h"
#include "game/economy/goals/progress_reports.h"
#include "game/economy/weapon_manager_store.h"
#include "game/menus/purchase.h"
#include "game/menus/upgrade_item_ui.h"

namespace game {

using namespace engine;

GunModel& WeaponsUIController::currentGun() const {
    return hub().weaponManager->GetGunModelWithId(currentGunId);
}

bool WeaponsUIController::checkIsGunUnlocked() const {
    return hub().weaponManager->GetIsGunUnlocked(currentGunId);
}

void WeaponsUIController::browse(int step) {
    GunClicked(wrappedIndex(currentGunId + step, static_cast<int>(guns.size())));
}

void WeaponsUIController::GunClicked(int id) {
    // The gun on show is neither redrawn nor clicked again; opening the page calls
    // `UpdateUIDetails` directly instead.
    if (id == currentGunId) return;
    currentGunId = id;
    UpdateUIDetails();
    playClick();
}

void WeaponsUIController::UpdateUIDetails() {
    const GunModel& gun = currentGun();
    const bool unlocked = checkIsGunUnlocked();
    showOnly(guns, currentGunId);
    setSelectedItem();
    GunName->setText(gun.name);
    purchaseBtn->setActive(!unlocked);
    purchaseCost->setNumber(gun.weaponCost);
    // A row's place is the upgrade id it shows, so the order of the rows matters.
    for (int id = 0; const Ref<UpgradeItemUI>& row : upgradeItemsArray) {
        const UpgradeItem& item = gun.GetUpgradeItemById(id++);
        unlocked ? row->setDetails(item) : row->ShowLockedDetails(item);
    }
    for (int id = 0; const Ref<Object>& lock : lockMarks) {
        lock->setActive(!hub().weaponManager->GetIsGunUnlocked(id++));
    }
}

void WeaponsUIController::GunBuyClicked() {
    if (checkIsGunUnlocked()) return;
    purchase(object(), {currentGun().weaponCost}, [&] {
        hub().weaponManager->PurchaseGun(currentGunId);
        reportMilestone(Milestone::gunBought);
        UpdateUIDetails();
    });
}

void WeaponsUIController::UpgradePressed(const UpgradeItem& item) {
    if (item.purchasedIndex >= item.lastLevel()) return;
    // The price is that of the level to be reached: an item at level 2 costs what level 3 is
    // listed at.
    purchase(object(), {item.GetItemCostById(item.purchasedIndex + 1)}, [&] {
        // The gun itself is upgraded, by id, since `item` may be a row's copy, which the redraw
        // below overwrites.
        currentGun().BuyUpgradeById(item.id);
        reportTask(TaskType::gunUpgraded);
        UpdateUIDetails();
    });
}

}  // namespace game
