/*
 * Fills the calendar's cells from the current day onwards when the panel is enabled, and pays that
 * day's reward on collection. The manager decides whether a day is ready; the panel keeps its own
 * copy of the day, which changes only when the cells are filled again.
 */
#include "game/economy/daily/daily_bonus_ui_controller.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/daily/daily_bonus_manager.h"
#include "game/hud/reward_popup_ui_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void DailyBonusRewardItemUI::setData(const DailyBonusRewardItem* bItem) {
    refItem = bItem;
    object().setActive(bItem != nullptr);
    if (!bItem) return logInfo("VX :  Daily bonus Reward Item is null");
    const RewardKind kind = bItem->reward.firstKind();
    dayText->setText(tr("DAY {}", bItem->id));
    // A day that pays nothing shows the cash picture and 0, because `firstKind` falls back to
    // cash.
    rewardImg->sprite = rewardImages[kind];
    rewardVal->setNumber(bItem->reward[kind]);
}

void DailyBonusUIController::initialiseItems() {
    const DailyBonusManager* dailyBonusManager = hub().dailyBonusManager.get();
    if (!dailyBonusManager) return;
    currentDay = dailyBonusManager->currentDay;
    int day = currentDay;
    // On day 6 of 7, four cells get days 6 and 7 and then two nulls, which hide the last two.
    for (const auto& cell : listOfItemUI) cell->setData(dailyBonusManager->getItemByDay(day++));
}

void DailyBonusUIController::onDisable() {
    if (rewardClaimUI) rewardClaimUI->object().setActive(false);
}

void DailyBonusUIController::CollectReward() {
    DailyBonusManager* dailyBonusManager = hub().dailyBonusManager.get();
    if (!dailyBonusManager || !dailyBonusManager->bonusReady) return;
    // Looks up the day that the first cell shows. The pointer stays good after `UpdateNextDay`,
    // which leaves the list of items alone.
    const DailyBonusRewardItem* item = dailyBonusManager->getItemByDay(currentDay);
    if (!item) return openPanel(MenuScreenId::mainMenu);

    item->reward.grant();
    // Clears `bonusReady`, so a second press returns early and pays nothing.
    dailyBonusManager->UpdateNextDay();
    for (const RewardKind kind : rewardKinds) {
        if (item->reward[kind] == 0) continue;
        rewardClaimUI->enableAndSet(rewardImages[kind], kind == RewardKind::coins ? 1 : 0, 0);
    }
    hub().soundController->PlayClaimSound();
    hub().eventManager->UpdateStoreUI();
}

}  // namespace game
