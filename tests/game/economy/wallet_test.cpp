/*
 * Changes balances through the store manager and checks them through its getters or directly under
 * their preference keys, with most attention to overflow, debt and negative stored counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/economy/daily/wheel_prize.h"
#include "game/economy/store_manager.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

using Wallet = GameTest;

TEST_F(Wallet, KeepsEverythingUnderItsOwnKey) {
    StoreManager& wallet = *hub().storeManager;
    EXPECT_EQ(wallet.GetSelectedArmour(), -1);
    wallet.addCoins(10);
    wallet.consumeCoins(4);
    wallet.addCash(20);
    wallet.addXP(30);
    // There is no spin to take yet, and this must not leave a debt: the 2 added next are 2 in the
    // end.
    wallet.consumeSpin();
    wallet.addSpins(2);
    wallet.GiveMediPack(3);
    wallet.GiveMissile(5);
    wallet.GiveAirStrike(7);
    // Three are given and 4 expected, as a new wallet already holds one.
    wallet.GiveGernades(3);
    wallet.setArmourPurchased(1);
    wallet.setArmourPurchased(2);
    wallet.consumeArmour(1);
    const std::pair<const char*, int> expected[] = {
        {"TotalCoins", 6},      {"TotalCash", 20},     {"TotalXP", 30},       {"TotalSpins", 2},
        {"MedicPackCount", 3},  {"MissilesCount", 5},  {"AirStrikeCount", 7}, {"Gernades", 4},
        {"PurchaseArmour1", 0}, {"PurchaseArmour2", 1}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(preferences().getInt(key, -1), value) << key;
}

TEST_F(Wallet, BalancesStopAtTheirLimitsAndADebtCountsAsNothing) {
    using Limits = std::numeric_limits<int>;
    StoreManager& wallet = *hub().storeManager;
    wallet.addCash(Limits::max());
    wallet.addCash(1);
    // Taking away the lowest int would mean adding more than an int can hold, so the balance stays
    // at its upper limit.
    wallet.consumeCash(Limits::min());
    EXPECT_EQ(wallet.GetTotalCashCount(), Limits::max());
    wallet.addCoins(Limits::min());
    wallet.addCoins(-1);
    EXPECT_EQ(wallet.GetTotalCoinsCount(), Limits::min());
    // The debt is treated as 0 before the 5 are taken, which gives -5 and not a number below the
    // limit.
    wallet.consumeCoins(5);
    EXPECT_EQ(wallet.GetTotalCoinsCount(), -5);
}

TEST_F(Wallet, AShieldWonBesideOneOwnedIsKeptForTheNextLevel) {
    StoreManager& wallet = *hub().storeManager;
    // A stored -3 counts as none, so two shields give 2. The last two rounds find none left and
    // must not take the count below 0.
    preferences().setInt("PurchaseArmour0", -3);
    grant(WheelPrize::shield);
    grant(WheelPrize::shield);
    for (const bool owned : {true, true, false, false}) {
        EXPECT_EQ(wallet.isArmourPurchased(0), owned);
        wallet.consumeArmour(0);
    }
    EXPECT_EQ(preferences().getInt("PurchaseArmour0"), 0);
}

}  // namespace
