#pragma once

#include <string>
#include <vector>

namespace game {

/// The places of a gun's upgrade items; plain, so that one can stand for an item's id.
enum UpgradeId : int {
    clipSizeUpgrade = 0,
    damageUpgrade = 1,
    reloadTimeUpgrade = 2,
    zoomUpgrade = 3,      ///< The field of view while aiming: less is better.
    fireRateUpgrade = 4,  ///< The speed of the fire clip; for guns 0 to 2 also seconds per shot.
    totalBulletsUpgrade = 5,
    upgradeCount
};

/// One stat of a gun, and the level that the player has bought of it.
struct UpgradeItem {
    std::string name;  ///< Part of its preference key, so fixed once players have progress.
    int id = 0;
    std::vector<float> values;  ///< By level; the first is the gun as it is sold.
    std::vector<int> cost;      ///< The cash that it takes to reach each level.
    int purchasedIndex = 0;

    float GetCurrentItemValues() const { return GetItemValuesById(purchasedIndex); }
    int GetCurrentItemCost() const { return GetItemCostById(purchasedIndex); }
    /// For these two, a level outside the table is an `Error`.
    float GetItemValuesById(int level) const;
    int GetItemCostById(int level) const;
    /// The current value as a 16-bit whole number, halves to the even neighbour.
    int roundedValue() const;
    int lastLevel() const;

    /// Loads the stored level, brought within the table.
    void initializeItem(int gunId);
    /// Rises by one level, if there is one, and stores it.
    void incrementPurchasedIndex(int gunId);
    /// In memory only.
    void setPurchasedIndex(int index) { purchasedIndex = index; }
};

/// One gun of the catalogue.
struct GunModel {
    std::string name;
    int id = 0;          ///< Its place in the catalogue.
    int weaponCost = 0;  ///< Cash.
    std::vector<UpgradeItem> upgradeItems;

    /// The stats as of the last `updateAllValues`; all but `fireRate` are rounded.
    int clipSize = 0;
    float damage = 0;
    float reloadTime = 0;
    float zoomValue = 0;
    float fireRate = 0;
    int totalBullets = 0;

    /// An id that the gun does not have is an `Error`.
    UpgradeItem& GetUpgradeItemById(int upgradeId);
    const UpgradeItem& GetUpgradeItemById(int upgradeId) const;
    UpgradeItem& GetClipSizeItem() { return GetUpgradeItemById(clipSizeUpgrade); }
    UpgradeItem& GetDamageItem() { return GetUpgradeItemById(damageUpgrade); }

    /// Charges nothing, and leaves the snapshot as it is.
    void BuyUpgradeById(int upgradeId);
    void upgradeClipSize();
    void upgradeDamage();

    void initializeGun();
    void updateAllValues();
};

}  // namespace game
