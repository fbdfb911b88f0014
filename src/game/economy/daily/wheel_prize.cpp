/*
 * Turns a wheel prize into a payout and hands it over. `payoutOf` is a plain table; `grant` looks
 * the prize up there, pays it through `Reward` or as armour, and returns the message.
 */
#include "game/economy/daily/wheel_prize.h"

#include "game/economy/store_manager.h"

namespace game {

WheelPayout payoutOf(WheelPrize prize) {
    switch (prize) {
        case WheelPrize::cash300:
            return {RewardKind::cash, 300, "You have got 300 cash"};
        case WheelPrize::shield:
            return {std::nullopt, 1, "You have got a shield"};
        case WheelPrize::cash500:
            return {RewardKind::cash, 500, "You have got 500 cash"};
        case WheelPrize::threeMediKits:
            return {RewardKind::mediPacks, 3, "You have got 3 MediKits"};
        case WheelPrize::twoMediKits:
            return {RewardKind::mediPacks, 2, "You have got 2 MediKits"};
        case WheelPrize::freeSpin:
            return {RewardKind::spins, 1, "You have got free spin"};
        case WheelPrize::fiveCoins:
            return {RewardKind::coins, 5, "You have got 5 golds"};
        case WheelPrize::tenCoins:
            return {RewardKind::coins, 10, "You have got 10 golds"};
    }
    // Reached by a value outside the enum: `grant` then pays nothing and returns an empty message.
    return {std::nullopt, 0, ""};
}

const char* grant(WheelPrize prize) {
    const WheelPayout payout = payoutOf(prize);
    // The shield has no `RewardKind`, so it bypasses `Reward` and is recorded as armour 0.
    if (prize == WheelPrize::shield) {
        hub().storeManager->setArmourPurchased(0);
    } else if (payout.kind) {
        Reward reward;
        // The other amounts stay 0, so `tenCoins` leads to a single `addCoins(10)`.
        reward[*payout.kind] = payout.amount;
        reward.grant();
    }
    return payout.message;
}

}  // namespace game
