#pragma once

#include <compare>
#include <span>

#include "game/economy/daily/wheel_prize.h"

namespace game {

/// One segment of the wheel.
struct BonusItem {
    WheelPrize ID = WheelPrize::cash300;
    float ProbabilityPercent = 0;
    float Angle = 0;  ///< Degrees about z at which the pointer rests on it.

    float Percent() const { return ProbabilityPercent / 100; }
    std::partial_ordering CompareTo(const BonusItem& other) const {
        return Percent() <=> other.Percent();
    }
};

class ProbabilityController {
public:
    ProbabilityController() = delete;

    /// Sorts `items` by falling chance, and draws the index of one. Chances that come to less than
    /// 100 percent are scaled up; more than that, or no items, is an `Error`.
    static int ChoiceRandom(std::span<BonusItem> items);
};

}  // namespace game
