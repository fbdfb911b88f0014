#pragma once

#include <compare>
#include <span>

namespace game {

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
