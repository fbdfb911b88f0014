/*
 * Fills the rig's loadout from the player's upgrades or a level's own list, and adds to it later
 * as guns and rounds are picked up. Either way of equipping writes magazine and reserve into a
 * weapon's specs, rebuilds `HaveWeapons` from `unlockedGunsIds`, and draws the front gun of that
 * list. A reserve joins `WeaponsAmmo` only when the weapon is first drawn and reports it; from
 * then on `WeaponsAmmo` holds the full count.
 */
#include <algorithm>

#include "game/economy/weapon_manager_store.h"
#include "game/weapons/fps_common_weapon_specs.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

FPSCommonWeaponSpecs* weaponselector::specsOf(int id) {
    auto* specs = weapon(id).get<FPSCommonWeaponSpecs>();
    return specs && specs->takesLoadout() ? specs : nullptr;
}

void weaponselector::load(int id, int magazine, int reserve) {
    FPSCommonWeaponSpecs* specs = specsOf(id);
    if (!specs) return;
    specs->clipSize = specs->currentammo = magazine;
    specs->ammo = reserve;
    // An undrawn weapon adds its own reserve later, in `InitCurrentWeaponAmmo`. With a reserve of
    // 90, 0 here becomes 90 at the first draw; 90 here would become 180.
    WeaponsAmmo[id] = registered_[id] ? reserve : 0;
}

void weaponselector::setUnlockedGuns() {
    unlockedGunsIds.clear();
    WeaponManagerStore& store = *hub().weaponManager;
    // Counts down, so the highest unlocked id comes to the front and is drawn: with 0, 2 and 5
    // unlocked the list is 5, 2, 0. The index must be signed, both to end the loop and to skip an
    // empty store.
    for (int id = static_cast<int>(store.gunModels.size()) - 1; id >= 0; --id) {
        if (!store.GetIsGunUnlocked(id)) continue;
        const auto stat = [&](UpgradeId item) -> const UpgradeItem& {
            return store.gunModels[id].GetUpgradeItemById(item);
        };
        load(id, stat(clipSizeUpgrade).roundedValue(), stat(totalBulletsUpgrade).roundedValue());
        if (FPSCommonWeaponSpecs* specs = specsOf(id)) {
            specs->damage = stat(damageUpgrade).GetCurrentItemValues();
            specs->aimFOV = stat(zoomUpgrade).GetCurrentItemValues();
            specs->fireAnimSpeed = stat(fireRateUpgrade).GetCurrentItemValues();
        }
        unlockedGunsIds.push_back(id);
    }
    drawFirstEquipped();
}

void weaponselector::SetDefaultGuns(const std::vector<GunItem>& gunItems) {
    unlockedGunsIds.clear();
    for (const GunItem& item : gunItems) {
        load(item.gunId, item.clipSize, item.totalAmmos);
        unlockedGunsIds.push_back(item.gunId);
    }
    drawFirstEquipped();
}

void weaponselector::drawFirstEquipped() {
    if (unlockedGunsIds.empty()) return;
    setHaveWeapons();
    currentWeapon = unlockedGunsIds.front();
    switchTo(currentWeapon);
}

void weaponselector::setHaveWeapons() {
    // Overwrites every entry, so a weapon that came through `holdWeapon` alone, and is not in
    // `unlockedGunsIds`, is dropped here.
    for (int id = 0; id < std::ssize(HaveWeapons); ++id) HaveWeapons[id] = isEquipped(id);
}

bool weaponselector::isEquipped(int id) const {
    return std::ranges::count(unlockedGunsIds, id) > 0;
}

void weaponselector::holdWeapon(int id) {
    checkGunId(id);
    HaveWeapons[id] = true;
}

void weaponselector::AddWeapon(int id) {
    holdWeapon(id);
    if (!isEquipped(id)) unlockedGunsIds.push_back(id);
    switchTo(id);
}

void weaponselector::AddWeaponWithAmmos(int id, int ammos, int clipSize) {
    // Must be asked before `AddWeapon`, which puts the id on the list. A gun that is already
    // equipped never loses by a pick-up: offered a clip of 20, one with 30 keeps its clip and its
    // loaded rounds, and only its reserve grows.
    if (!isEquipped(id)) {
        load(id, clipSize, ammos);
    } else if (FPSCommonWeaponSpecs* specs = specsOf(id)) {
        if (specs->clipSize < clipSize) specs->clipSize = specs->currentammo = clipSize;
        PickAmmo(id, ammos);
    }
    AddWeapon(id);
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    const int id = drawn_.value_or(currentWeapon);
    registered_[id] = true;
    // Adds to what was picked up before the first draw: 20 found and 90 brought make 110.
    // `noAmmunition` replaces the sum instead, as it is a mark and not a count.
    WeaponsAmmo[id] = amountAmmo == noAmmunition ? noAmmunition : WeaponsAmmo[id] + amountAmmo;
}

void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    WeaponsAmmo[drawn_.value_or(currentWeapon)] = amountAmmo;
}

bool weaponselector::topUpReserves(int magazines) {
    bool gave = false;
    for (int id = 0; id < std::ssize(Weapons); ++id) {
        // A weapon not yet drawn is passed over, since its entry still lacks the reserve that it
        // will bring.
        if (!registered_[id] || WeaponsAmmo[id] == noAmmunition) continue;
        // With 4 magazines of 30 and 50 rounds left, 70 are lacking. A reserve above the target
        // gives a negative lack and is left alone.
        const int lack =
            magazines * weapon(id).require<FPSCommonWeaponSpecs>().clipSize - WeaponsAmmo[id];
        if (lack <= 0) continue;
        PickAmmo(id, lack);
        gave = true;
    }
    return gave;
}

void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    checkGunId(weaponNumber);
    int& reserve = WeaponsAmmo[weaponNumber];
    // Adding to the mark of -1 would turn it into a real count.
    if (reserve == noAmmunition) return;
    reserve += amountAmmo;
    // Sends the new total, not the amount added. While nothing is drawn, the empty optional equals
    // no id, and no message goes out.
    if (weaponNumber == drawn_) weapon(weaponNumber).broadcast("pickAmmo", reserve);
}

}  // namespace game
