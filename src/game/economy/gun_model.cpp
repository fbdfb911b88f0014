/*
 * Holds the stats of a gun by level and stores how far the player has upgraded each.
 * `initializeGun` loads the levels and then takes a snapshot of the current values into plain
 * fields. A purchase changes only the item and its stored level, so the snapshot stays behind
 * until `updateAllValues` runs, as the two upgrade methods see to.
 */
#include "game/economy/gun_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/platform/error.h"
#include "engine/platform/preferences.h"

namespace game {

using namespace engine;

namespace {

std::string levelKey(int gunId, std::string_view item) {
    // Gun 2's "Damage" is stored as "Gun2Damage". Another format would lose the levels already
    // stored.
    return fmt::format("Gun{}{}", gunId, item);
}

template <class T>
T atLevel(const std::vector<T>& table, int level, std::string_view item) {
    if (level < 0 || level >= std::ssize(table)) throw Error("{} has no level {}", item, level);
    return table[level];
}

}  // namespace

float UpgradeItem::GetItemValuesById(int level) const {
    return atLevel(values, level, name);
}

int UpgradeItem::GetItemCostById(int level) const {
    return atLevel(cost, level, name);
}

int UpgradeItem::roundedValue() const {
    using Limits = std::numeric_limits<std::int16_t>;
    // Limited to the 16-bit range, so 40000 becomes 32767.
    return std::clamp<int>(roundToInt(GetCurrentItemValues()), Limits::min(), Limits::max());
}

int UpgradeItem::lastLevel() const {
    // Never below 0, even for an empty table, because `std::clamp` in `initializeItem` needs an
    // upper bound no lower than its 0.
    return std::max(static_cast<int>(values.size()) - 1, 0);
}

void UpgradeItem::initializeItem(int gunId) {
    const std::string key = levelKey(gunId, name);
    if (!preferences().has(key)) preferences().setInt(key, 0);
    // Only the level in memory is limited. With four values a stored 7 loads as 3, and the 7 stays
    // stored until the next purchase.
    purchasedIndex = std::clamp(preferences().getInt(key), 0, lastLevel());
}

void UpgradeItem::incrementPurchasedIndex(int gunId) {
    // At the top level this stores the same level again.
    purchasedIndex = std::min(purchasedIndex + 1, lastLevel());
    preferences().setInt(levelKey(gunId, name), purchasedIndex);
}

const UpgradeItem& GunModel::GetUpgradeItemById(int upgradeId) const {
    if (upgradeId < 0 || upgradeId >= std::ssize(upgradeItems)) {
        throw Error("gun {} has no upgrade item {}", id, upgradeId);
    }
    return upgradeItems[upgradeId];
}

UpgradeItem& GunModel::GetUpgradeItemById(int upgradeId) {
    // Shares the range check of the const overload; the cast only gives back the write access that
    // this non-const gun already had.
    return const_cast<UpgradeItem&>(std::as_const(*this).GetUpgradeItemById(upgradeId));
}

void GunModel::BuyUpgradeById(int upgradeId) {
    GetUpgradeItemById(upgradeId).incrementPurchasedIndex(id);
}

void GunModel::upgradeClipSize() {
    BuyUpgradeById(clipSizeUpgrade);
    updateAllValues();
}

void GunModel::upgradeDamage() {
    BuyUpgradeById(damageUpgrade);
    updateAllValues();
}

void GunModel::initializeGun() {
    // Levels first, since the snapshot reads the values at those levels.
    for (UpgradeItem& item : upgradeItems) item.initializeItem(id);
    updateAllValues();
}

void GunModel::updateAllValues() {
    // Every `UpgradeId` is looked up below, so a gun that lacks one of the items throws.
    const auto rounded = [this](UpgradeId stat) { return GetUpgradeItemById(stat).roundedValue(); };
    clipSize = rounded(clipSizeUpgrade);
    damage = static_cast<float>(rounded(damageUpgrade));
    reloadTime = static_cast<float>(rounded(reloadTimeUpgrade));
    zoomValue = static_cast<float>(rounded(zoomUpgrade));
    // Kept as it is because rates can be fractions: 0.15 would round to 0.
    fireRate = GetUpgradeItemById(fireRateUpgrade).GetCurrentItemValues();
    totalBullets = rounded(totalBulletsUpgrade);
}

}  // namespace game
