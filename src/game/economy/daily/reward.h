#pragma once

#include <array>

namespace game {

enum class RewardKind { cash, coins, mediPacks, spins };

inline constexpr std::array rewardKinds{RewardKind::cash, RewardKind::coins, RewardKind::mediPacks,
                                        RewardKind::spins};

/// One value for each `RewardKind`.
template <class T>
struct ByRewardKind {
    std::array<T, rewardKinds.size()> values{};

    T& operator[](RewardKind kind) { return values[static_cast<int>(kind)]; }
    const T& operator[](RewardKind kind) const { return values[static_cast<int>(kind)]; }
};

/// What a day, a task or an achievement pays.
struct Reward : ByRewardKind<int> {
    /// The first kind that it pays; cash when it pays nothing.
    RewardKind firstKind() const;
    /// Puts all of it into the wallet.
    void grant() const;
};

}  // namespace game
