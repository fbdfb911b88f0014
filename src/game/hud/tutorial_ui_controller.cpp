/*
 * Leads the player through a row of panels, one press at a time. ShowTutorial freezes the game on
 * the stored step; ClickAt unfreezes it, closes the pressed panel and schedules the next one.
 * After the last panel the tutorial is stored as complete and the targets all show again.
 */
#include "game/hud/tutorial_ui_controller.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

namespace {

constexpr float shortestGap = 0.04f;    // Seconds between two presses that both count.
constexpr float nextStepDelay = 0.05f;  // Seconds.

}  // namespace

void TutorialUIController::onCreate() {
    timeClicked = now();
}

void TutorialUIController::ShowTutorial() {
    // The stored step counts from 1 and the index from 0: a stored 3 gives index 2, and a stored 0
    // or 1 gives index 0.
    id = std::max(Constants::GetCurrentTutorialStep(), 1) - 1;
    // With no step to press, nothing would ever start the game again.
    if (id >= std::ssize(steps)) id = 0;
    gameTime().setScale(0);
    DisableBtns();
    ActiveAfterDelay();
}

void TutorialUIController::ClickAt(std::string_view action) {
    gameTime().setScale(1);
    if (now() - timeClicked < shortestGap) return;
    timeClicked = now();

    int number = static_cast<int>(steps.size());
    while (number > 0 && action != fmt::format("Step{}", number)) --number;
    if (number > 0) steps[number - 1]->setActive(false);
    DisableBtns();
    if (number == 0) return;

    // The pressed step's number is also the next one's index: "Step2" closes steps[1] and opens
    // steps[2].
    id = number;
    if (number < std::ssize(steps)) {
        callAfter("ActiveAfterDelay", nextStepDelay, &TutorialUIController::ActiveAfterDelay);
    } else {
        Constants::setTutorialComplete();
        EnableBtns();
    }
}

void TutorialUIController::ActiveAfterDelay() {
    stepsTarget.at(id)->setActive(true);
    steps.at(id)->setActive(true);
}

void TutorialUIController::showTargets(bool show) {
    for (const Ref<Object>& target : stepsTarget) target->setActive(show);
}

}  // namespace game
