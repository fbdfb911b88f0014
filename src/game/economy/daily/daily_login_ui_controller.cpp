/*
 * Runs the wheel's panel. A press reaches `spin`, which starts the wheel and locks both buttons;
 * the wheel's `stopped` signal then leads to `spinComplete`, which settles the cost, grants the
 * prize and unlocks the buttons through `showSpins`. A bought spin is paid for at the start, a
 * regular one at the end.
 */
#include "game/economy/daily/daily_login_ui_controller.h"

#include "engine/platform/notices.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/daily/daily_bonus_controller.h"
#include "game/economy/daily/daily_login_manager.h"
#include "game/economy/goals/progress_reports.h"
#include "game/economy/store_manager.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void DailyLoginUIController::onCreate() {
    refBonus->stopped.connect(
        *this, [this](WheelPrize prize, bool isRegular) { spinComplete(prize, isRegular); });
}

void DailyLoginUIController::onDisable() {
    EventManager::UIUpdate().raise();
}

void DailyLoginUIController::ButtonPressed(std::string_view action) {
    // Tested before `isTurning`, so the player can leave while the wheel turns.
    if (action == "Exit") return openPanel(MenuScreenId::mainMenu);
    if (refBonus->isTurning()) return;
    if (action == "Play" && playBtn->interactable) spin(true);
    if (action == "buySpin") checkAndSpin();
}

void DailyLoginUIController::checkAndSpin() {
    playClick();
    if (hub().storeManager->GetTotalCoinsCount() < spinPrice) return;
    // Comes before the payment because `ChoiceRandom` throws on unsound chances; the coins are
    // then still in the wallet.
    spin(false);
    hub().storeManager->consumeCoins(spinPrice);
    DailyLoginManager::holdStake(spinPrice);
    hub().eventManager->UpdateStoreUI();
}

void DailyLoginUIController::spin(bool isRegular) {
    refBonus->ChoiceRandom(isRegular);
    playBtn->interactable = false;
    buyspinBtn->interactable = false;
}

void DailyLoginUIController::spinComplete(WheelPrize choice, bool val) {
    if (!hub().storeManager) return;  // The game is closing.
    // A bought spin's stake is dropped here because its prize is about to be granted, so the next
    // launch must not return the coins.
    val ? spendSpin() : DailyLoginManager::settleStake();
    rewardText->setText(grant(choice));
    // Follows the grant so that a free spin just won is counted.
    showSpins();
    if (object().active()) return rewardPanel->setActive(true);
    // With the panel hidden, `rewardOK` will not be pressed, so the prize is told in a notice and
    // the store display is refreshed here.
    notices().post(rewardText->text());
    hub().eventManager->UpdateStoreUI();
}

void DailyLoginUIController::spendSpin() {
    // Goes by the count that `showSpins` last read. With 2 stored spins and a free one the label
    // says "X 3"; the first "Play" takes a stored spin and leaves the free one.
    if (spinsAvailable > 0) return hub().storeManager->consumeSpin();
    hub().dailyLoginManager->UpdateNextDay();
    reportAchievement(AchievementType::freeSpinUsed);
}

void DailyLoginUIController::showSpins() {
    spinsAvailable = hub().storeManager->GetTotalSpins();
    const bool hasFreeSpin = hub().dailyLoginManager->isSpinAvailable;
    playBtn->interactable = hasFreeSpin || spinsAvailable > 0;
    buyspinBtn->interactable = true;
    // The `long long` operand widens the sum, so adding the free spin cannot overflow an `int`.
    spinsCountText->setText(fmt::format("X {}", spinsAvailable + (hasFreeSpin ? 1LL : 0)));
}

void DailyLoginUIController::rewardOK() {
    rewardPanel->setActive(false);
    hub().soundController->PlayClaimSound();
    hub().eventManager->UpdateStoreUI();
}

}  // namespace game
