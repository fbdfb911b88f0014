#pragma once

#include <optional>

#include "game/economy/daily/reward.h"

namespace game {

/// What a segment of the wheel pays.
enum class WheelPrize {
    cash300 = 1,
    shield = 2,
    cash500 = 3,
    threeMediKits = 4,
    twoMediKits = 5,
    freeSpin = 6,
    fiveCoins = 7,
    tenCoins = 8,
};

struct WheelPayout {
    std::optional<RewardKind> kind;  ///< None for the shield, which is the first armour.
    int amount = 1;
    const char* message = "";  ///< What the player is told.
};

WheelPayout payoutOf(WheelPrize prize);

/// Puts it into the wallet, and returns what to tell the player.
const char* grant(WheelPrize prize);

}  // namespace game
