/*
 * Shows one goal and lets the player claim its reward. `setModel` binds the goal and draws it;
 * after that `onFrame` redraws whenever the goal's step count differs from the one last shown. A
 * claim leaves the step count alone, so `ClaimPressed` redraws for itself.
 */
#include "game/economy/goals/goal_row.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/goals/goal.h"
#include "game/economy/goals/task_panel_ui.h"

namespace game {

using namespace engine;

void GoalRow::setModel(Goal& goal) {
    model = &goal;
    updateUI();
}

void GoalRow::onFrame() {
    if (model && model->currentStep != shownStep_) updateUI();  // Time online counts on here too.
}

void GoalRow::updateUI() {
    if (!model) return logInfo("VX ::  TasksModelUI : updateUI : Model is null : returning");
    // Remembered here so that `onFrame` stays idle until the count changes again.
    shownStep_ = model->currentStep;
    heading->setText(model->name);
    details->setText(model->details);
    stepsCount->setText(fmt::format("{} / {}", shownStep_, model->totalSteps));
    // The casts keep the fraction, so 3 of 4 steps fill 0.75, and the lower bound of 1 avoids a
    // division by zero when `totalSteps` is 0.
    progressVal->fill =
        static_cast<float>(shownStep_) / static_cast<float>(std::max(model->totalSteps, 1));

    // An unfinished goal still shows its button but can't be pressed; a claimed one swaps the
    // button for the `claimed` object.
    claimButton->interactable = model->isCompleted;
    claimButton->object().setActive(!model->isClaimed);
    claimed->setActive(model->isClaimed);
    setRewardDetails();
}

void GoalRow::setRewardDetails() {
    // Only the first kind is shown, even if the reward holds several. An amount of 0 leaves the
    // label blank.
    const RewardKind kind = model->rewardType.firstKind();
    const int amount = model->rewardType[kind];
    rewardImage->sprite = rewardSprites[kind];
    reward->setText(
        amount == 0 ? "" : fmt::format("{}{}", kind == RewardKind::coins ? "  " : "", amount));
}

void GoalRow::ClaimPressed() {
    // `claim` both checks and pays, so a press on a goal that can't be claimed ends here without
    // sound or animation.
    if (!model || !model->claim()) return;
    updateUI();
    if (auto* panel = scene().find<TaskPanelUI>()) {
        panel->PlayRewardAnimation(model->rewardType.firstKind());
    }
    hub().soundController->PlayClaimSound();
    // Comes after the claim, which has already granted the reward.
    hub().eventManager->UpdateStoreUI();
}

}  // namespace game
