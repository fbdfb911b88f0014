/*
 * Keeps the player's balances as integers in the preferences, one key for each kind and one for
 * each armour id. The public methods choose a key and leave the arithmetic to `add`, `consume` and
 * `store`. Amounts are worked out in 64 bits and cut to the range of an `int` only in `store`, so
 * a large sum stops at the limit and does not wrap to a negative balance.
 */
#include "game/economy/store_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/preferences.h"

namespace game {

using namespace engine;

namespace {

// These keys name saved values: changing the spelling of one would cut players off from what they
// have.
constexpr char coinsKey[] = "TotalCoins";
constexpr char cashKey[] = "TotalCash";
constexpr char xpKey[] = "TotalXP";
constexpr char spinsKey[] = "TotalSpins";
constexpr char mediPacksKey[] = "MedicPackCount";
constexpr char missilesKey[] = "MissilesCount";
constexpr char airStrikesKey[] = "AirStrikeCount";
constexpr char gernadesKey[] = "Gernades";
constexpr char selectedArmourKey[] = "SelectedArmour";

std::string armourKey(int id) {
    return fmt::format("PurchaseArmour{}", id);
}

int stored(std::string_view key) {
    return preferences().getInt(key);
}

void store(std::string_view key, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    const auto limited = std::clamp<std::int64_t>(amount, Limits::min(), Limits::max());
    preferences().setInt(key, static_cast<int>(limited));
}

// `whenMissing` is the balance assumed when the key has never been written. The 64-bit `quantity`
// widens the sum: 2147483647 + 1 reaches `store` whole and is saved as 2147483647.
void add(std::string_view key, std::int64_t quantity, int whenMissing = 0) {
    store(key, preferences().getInt(key, whenMissing) + quantity);
}

void consume(std::string_view key, std::int64_t quantity) {
    // An old debt is forgiven but a new one can arise: 50 less 80 saves -30, and taking 10 more
    // then saves -10, not -40.
    store(key, std::max(stored(key), 0) - quantity);
}

}  // namespace

int StoreManager::GetTotalCoinsCount() const {
    return stored(coinsKey);
}
void StoreManager::addCoins(int quantity) {
    add(coinsKey, quantity);
}
void StoreManager::consumeCoins(int quantity) {
    consume(coinsKey, quantity);
}

int StoreManager::GetTotalCashCount() const {
    return stored(cashKey);
}
void StoreManager::addCash(int quantity) {
    add(cashKey, quantity);
}
void StoreManager::consumeCash(int quantity) {
    consume(cashKey, quantity);
}

int StoreManager::GetTotalXPCount() const {
    return stored(xpKey);
}
void StoreManager::addXP(int quantity) {
    add(xpKey, quantity);
}

int StoreManager::GetTotalSpins() const {
    return stored(spinsKey);
}
void StoreManager::addSpins(int quantity) {
    add(spinsKey, quantity);
}
void StoreManager::consumeSpin() {
    // Raising the count to at least 1 first makes 5 into 4, and both 0 and -3 into 0.
    store(spinsKey, std::max(stored(spinsKey), 1) - 1);
}

int StoreManager::GetMediPackCount() const {
    return stored(mediPacksKey);
}
void StoreManager::GiveMediPack(int quantity) {
    add(mediPacksKey, quantity);
}

int StoreManager::GetMissileCount() const {
    return stored(missilesKey);
}
void StoreManager::GiveMissile(int quantity) {
    add(missilesKey, quantity);
}

int StoreManager::GetAirStrikeCount() const {
    return stored(airStrikesKey);
}
void StoreManager::GiveAirStrike(int quantity) {
    add(airStrikesKey, quantity);
}

int StoreManager::GetGernadesCount() const {
    return stored(gernadesKey);
}
void StoreManager::GiveGernades(int quantity) {
    // With no saved count the sum starts from 1, so a first gift of 2 saves 3, and a second one of
    // 2 saves 5.
    add(gernadesKey, quantity, 1);
}

int StoreManager::GetSelectedArmour() const {
    // The default must be `noArmour`, because 0 is the id of a real armour.
    return preferences().getInt(selectedArmourKey, noArmour);
}
void StoreManager::SetSelectedArmour(int id) {
    store(selectedArmourKey, id);
}
void StoreManager::SetSelectedArmourNone() {
    SetSelectedArmour(noArmour);
}

bool StoreManager::isArmourPurchased(int id) const {
    return stored(armourKey(id)) != 0;
}
void StoreManager::setArmourPurchased(int id) {
    store(armourKey(id), std::max(0, stored(armourKey(id))) + std::int64_t{1});
}
void StoreManager::consumeArmour(int id) {
    // The 64-bit 1 keeps the subtraction from overflowing at the lowest `int`; a count of 0 stays
    // 0.
    store(armourKey(id), std::max<std::int64_t>(0, stored(armourKey(id)) - std::int64_t{1}));
}

}  // namespace game
