#pragma once

#include <vector>

#include "game/core/persistent_manager.h"

namespace game {

/// The wallet and the consumables. It keeps no copy: each call reads or writes the preferences.
/// Nothing here checks a balance or refreshes a screen; sums stop at the limits of an `int`.
class StoreManager : public PersistentManager<StoreManager> {
public:
    static constexpr int noArmour = -1;

    std::vector<int> mediPackCoinPrice{200, 500, 800};  ///< Cash, for each pack.
    std::vector<int> mediPackItemCount{1, 3, 5};
    std::vector<int> missilePackCoinPrice{100, 500, 1000};  ///< Coins.
    std::vector<int> missilePackItemCount{1, 3, 5};
    std::vector<int> airStrikePackCoinPrice{100, 500, 1000};  ///< Coins.
    std::vector<int> airStrikePackItemCount{1, 3, 5};
    std::vector<int> armourPackCoinPrice{200, 400, 600, 1000};  ///< Cash, by armour id.
    std::vector<int> armourPackItemCount{120, 140, 160, 200};   ///< The strength of each armour.

    StoreManager() : PersistentManager(&GameController::storeManager) {}

    int GetTotalCoinsCount() const;
    void addCoins(int quantity);
    /// A balance below 0 counts as 0, here and in `consumeCash`.
    void consumeCoins(int quantity);

    int GetTotalCashCount() const;
    void addCash(int quantity);
    void consumeCash(int quantity);

    int GetTotalXPCount() const;
    void addXP(int quantity);

    int GetTotalSpins() const;
    void addSpins(int quantity);
    /// Never goes below 0.
    void consumeSpin();

    /// To use one consumable, give -1.
    int GetMediPackCount() const;
    void GiveMediPack(int quantity);
    int GetMissileCount() const;
    void GiveMissile(int quantity);
    int GetAirStrikeCount() const;
    void GiveAirStrike(int quantity);
    int GetGernadesCount() const;
    /// The first gift brings one more.
    void GiveGernades(int quantity);

    /// The armour for the next level, 0 to 3, or `noArmour`.
    int GetSelectedArmour() const;
    void SetSelectedArmour(int id);
    void SetSelectedArmourNone();

    /// Sets of armour are counted: one bought or won beside another of its kind is kept, and each
    /// is owned until it is worn once.
    bool isArmourPurchased(int id) const;
    void setArmourPurchased(int id);
    void consumeArmour(int id);
};

}  // namespace game
