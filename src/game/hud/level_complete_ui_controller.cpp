/*
 * Separates paying from showing. onEnable() pays the reward and writes the amounts into the labels
 * and their counters; the message "PlayAnimation", which the banner sends when it ends, slides the
 * rows in and sets the counters running. Next() then selects the following level and leaves
 * through the buttons of BaseUI. The hub must already hold the score manager, the store manager
 * and the level's controller.
 */
#include "game/hud/level_complete_ui_controller.h"

#include "engine/scene/chance.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/sound_controller.h"
#include "game/economy/goals/progress_reports.h"
#include "game/economy/store_manager.h"
#include "game/hud/result_animations.h"
#include "game/level/game_scene_controller.h"
#include "game/level/score_manager.h"

namespace game {

using namespace engine;

namespace {

void showAmount(Label& label, int amount) {
    label.setNumber(amount);
    // The counter is optional; a label without one simply shows the amount.
    if (auto* counter = label.object().get<TextCounterAnimator>()) counter->ending = amount;
}

void countUp(Ref<Widget> row) {
    for (auto* counter : row->object().getAllInChildren<TextCounterAnimator>()) {
        counter->startCounting = true;
    }
}

}  // namespace

LevelCompleteUIController::LevelCompleteUIController() {
    handle("MarkComplete", &LevelCompleteUIController::MarkComplete);
    handle("PlayAnimation", &LevelCompleteUIController::PlayAnimation);
}

void LevelCompleteUIController::onEnable() {
    calculateScores();
    MarkComplete();
}

void LevelCompleteUIController::onStart() {
    // Still the level just won, since Next() is what raises the number.
    reportLevelWon(hub().SelectedLevel);
}

void LevelCompleteUIController::calculateScores() {
    ScoreManager& scores = *hub().scoreManager;
    // Has to run before the cash and XP are read below.
    scores.calculateScores();
    // A random multiple of ten, not a count of hits.
    const int headShotBonus = 10 * chance().range(4, 20);
    // Two for each point of health, rounded after doubling: 75.3 gives 151.
    const int healthBonus = roundToInt(2 * hub().gameSceneController->playerHealth);
    const int total = scores.totalCashEarned + headShotBonus + healthBonus;
    hub().storeManager->addCash(total);
    hub().storeManager->addXP(scores.getTotalXp());

    showAmount(*enemiesPointLbl, scores.totalCashEarned);
    showAmount(*headShotLbl, headShotBonus);
    showAmount(*healthlbl, healthBonus);
    showAmount(*totalPoints, total);
    showAmount(*xpLbl, scores.getTotalXp());
}

void LevelCompleteUIController::MarkComplete() {
    logInfo("complete status string count  {}", completeStatusString.size());
    hub().UnlockNextStage(completeStatusString);
}

void LevelCompleteUIController::PlayAnimation() {
    completeRoot->setActive(true);
    std::vector<Tween> steps;
    for (const Ref<Widget>& row : rewards) {
        // The row is captured by value because the call runs after this loop has ended. Its
        // numbers start to count as it sets out, and the next row waits until it has arrived, so
        // with three rows the buttons follow after 1.8 s.
        steps.push_back(tweenCall([row] { countUp(row); }));
        steps.push_back(slideToX(*row, 0, 0.6f, Ease::inOutBounce).onComplete(PlayStarSound));
    }
    steps.push_back(slideToY(*bottomBtns, 100, 0.8f, Ease::outBounce));
    startTween(object(), sequence(std::move(steps)));
}

void LevelCompleteUIController::PlayStarSound() {
    if (hub().soundController) hub().soundController->PlayCollectStar();
}

void LevelCompleteUIController::Next() {
    if (std::exchange(leaving_, true))
        return;  // A key and a finger together must not skip a level.
    // The number is raised before the test. Of 10 levels, winning the ninth selects 10 and goes
    // "Next"; winning the tenth makes it 11 and goes to "Menu".
    UIClicks(++hub().SelectedLevel > hub().totalLevels ? "Menu" : "Next");
}

}  // namespace game
