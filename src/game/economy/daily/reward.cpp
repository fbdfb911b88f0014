/*
 * Finds the first kind a reward pays, in the order of `rewardKinds`, and pays its non-zero amounts
 * into the store manager's wallet.
 */
#include "game/economy/daily/reward.h"

#include "game/economy/store_manager.h"

namespace game {

RewardKind Reward::firstKind() const {
    for (const RewardKind kind : rewardKinds) {
        if ((*this)[kind] != 0) return kind;
    }
    return RewardKind::cash;
}

void Reward::grant() const {
    StoreManager& wallet = *hub().storeManager;
    // The names follow the order of `RewardKind`; reordering the enum without them would pay the
    // wrong kinds.
    const auto [cash, coins, mediPacks, spins] = values;
    if (cash != 0) wallet.addCash(cash);
    if (coins != 0) wallet.addCoins(coins);
    if (mediPacks != 0) wallet.GiveMediPack(mediPacks);
    if (spins != 0) wallet.addSpins(spins);
}

}  // namespace game
