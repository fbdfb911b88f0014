/*
 * Switches between the tabs of the task panel and shows the reward popup, and starts a delayed
 * effect for the achievements. `screenId` names the open tab and outlasts closing, so the panel
 * reopens on the same one.
 */
#include "game/economy/goals/task_panel_ui.h"

#include "game/core/sound_controller.h"
#include "game/hud/reward_popup_ui_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void TaskPanelUI::setSelectedBtn(int id) {
    if (id == screenId) return;
    // `showTab` works on `screenId`, so the old tab must be hidden before the id changes.
    showTab(false);
    screenId = id;
    showTab(true);
    playClick();
}

void TaskPanelUI::Exit() {
    openPanel(MenuScreenId::mainMenu);
    playClick();
}

void TaskPanelUI::PlayRewardAnimation(RewardKind kind) {
    rewardScreen->enableAndSet(rewardSprites[kind], kind == RewardKind::coins ? 1 : 0, 0);
}

void TaskPanelUI::onDisable() {
    showTab(false);
    if (rewardScreen) rewardScreen->object().setActive(false);
}

void TaskPanelUI::showTab(bool shown) {
    // A null entry is skipped, but both lists need a place for the id, since `at` throws outside
    // them.
    for (const Ref<Object>& part : {panelsArray.at(screenId), selectedPanel.at(screenId)}) {
        if (part) part->setActive(shown);
    }
}

Routine AchievmentsHandlerAnimation::showEffect() {
    if (anim_value == Delay::never) co_return;
    // `lengthy` waits 2.5 seconds and `brief` half a second.
    co_await seconds(anim_value == Delay::lengthy ? 2.5f : 0.5f);
    effect->setActive(true);
}

}  // namespace game
