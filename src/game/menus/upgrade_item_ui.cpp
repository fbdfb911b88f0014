/*
 * Fills one stat's row from an upgrade item, either as locked or with its next step and price. The
 * row keeps a copy of the item, which a press of the button hands to the gun store; the store then
 * redraws the rows with fresh values.
 */
#include "game/menus/upgrade_item_ui.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/menus/weapons_ui_controller.h"

namespace game {

using namespace engine;

namespace {

/// How near a level comes to the last, 0..1, whether its values rise or fall.
float shareOfBest(const UpgradeItem& item, int level) {
    const float value = item.GetItemValuesById(level);
    // Dividing the smaller by the larger keeps the share within 1 both ways: 50 of a final 100
    // gives 0.5, and so does a 2 that falls to a final 1.
    const auto [low, high] = std::minmax(value, item.values.back());
    return high > 0 ? low / high : 0;
}

}  // namespace

void UpgradeItemUI::ShowLockedDetails(const UpgradeItem& item) {
    item_ = item;
    currentVal->fill = shareOfBest(item, item.purchasedIndex);
    valueText->setText(describe(item, item.purchasedIndex));
    afterUpgradeVal->object().setActive(false);
    upgradeBtn->setActive(false);
    maxedMark->setActive(false);
    lockMark->setActive(true);
}

void UpgradeItemUI::setDetails(const UpgradeItem& item) {
    // Starts from the locked look, so that a row at its last level already has its button and
    // second bar hidden.
    ShowLockedDetails(item);
    lockMark->setActive(false);
    const int next = item.purchasedIndex + 1;
    if (next > item.lastLevel()) return maxedMark->setActive(true);

    afterUpgradeVal->fill = shareOfBest(item, next);
    afterUpgradeVal->object().setActive(true);
    valueText->setText(tr("{} › {}", describe(item, item.purchasedIndex), describe(item, next)));
    upgradeCost->setNumber(item.GetItemCostById(next));
    upgradeBtn->setActive(true);
}

void UpgradeItemUI::upgradeBtnPressed() {
    store->UpgradePressed(item_);
}

}  // namespace game
