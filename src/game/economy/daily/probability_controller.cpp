/*
 * Draws a segment with a chance in proportion to its percentage, by walking down the sorted list.
 */
#include "game/economy/daily/probability_controller.h"

#include <algorithm>

#include "engine/platform/error.h"
#include "engine/scene/chance.h"

namespace game {

using namespace engine;

int ProbabilityController::ChoiceRandom(std::span<BonusItem> items) {
    if (items.empty()) throw Error("The wheel has no segments");
    // Reorders the caller's own list, so the returned index is valid for the new order only.
    std::ranges::stable_sort(items, [](auto& a, auto& b) { return std::is_gt(a.CompareTo(b)); });

    constexpr float roundingSlack = 1e-5f;
    float sum = 0;
    for (const BonusItem& item : items) sum += item.Percent();
    if (sum > 1 + roundingSlack) throw Error("Overall probability is greater than 1");

    const int last = static_cast<int>(items.size()) - 1;
    // With chances of 50, 30 and 20, a draw of 0.6 passes the first, leaves 0.1 and stops at index
    // 1.
    float drawn = chance().value() * sum;
    for (int i = 0; i < last; ++i) {
        if (drawn <= items[i].Percent()) return i;
        drawn -= items[i].Percent();
    }
    // The last segment takes whatever remains, so rounding cannot leave the draw without a winner.
    return last;
}

}  // namespace game
