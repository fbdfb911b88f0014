/*
 * Turns the goals of the daily tasks or the achievements into rows of a scrolled list. Both
 * controllers gather pointers to their manager's models and hand them to `buildRows`, which makes
 * the rows and binds each to one goal.
 */
#include "game/economy/goals/goal_lists.h"

#include "engine/ui/label.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/economy/goals/daily_task_manager.h"
#include "game/economy/goals/goal_row.h"
#include "game/menus/scrollable_ui.h"

namespace game {

using namespace engine;

namespace {

template <class Model>
std::vector<Goal*> goalsOf(std::vector<Model>& models) {
    // These point into the manager's own vector, so they hold only until that vector is replaced
    // or grows.
    std::vector<Goal*> goals;
    goals.reserve(models.size());
    for (Model& model : models) goals.push_back(&model);
    return goals;
}

}  // namespace

void GoalList::buildRows(const std::vector<Goal*>& goals) {
    // Searched afresh at each call: first for the old rows, then for the new ones.
    const auto rows = [this] { return scroller->object().getAllInChildren<GoalRow>(); };
    // The old rows must be gone at once. Were they still found below, they would take the first
    // goals and the iterator would run past the end.
    for (GoalRow* old : rows()) destroyNow(old->object());
    scroller->VerticalScrollar(static_cast<int>(goals.size()), rowPrefab);
    auto goal = goals.begin();
    for (GoalRow* row : rows()) row->setModel(**goal++);
}

void DailyTaskUIController::onEnable() {
    DailyTaskManager& manager = *hub().taskManager;
    // This may open the next group, so it has to come before the current one is fetched.
    manager.checkForDay();
    DailyTaskGroup* today = manager.getCurrentDayModel();
    // `shownDay_` starts at 0 and ids at 1, so the first showing builds the rows. Later ones keep
    // them until the day changes.
    if (!today || today->id == shownDay_) return;
    shownDay_ = today->id;
    dayCount->setText(tr("DAY {}", shownDay_));
    buildRows(goalsOf(today->dailyTaskModelsList));
}

void AchievementsUIController::onStart() {
    buildRows(goalsOf(hub().achievementManager->achievementModels));
}

}  // namespace game
