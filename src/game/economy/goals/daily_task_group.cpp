/*
 * Tracks one day's tasks and sums them up for the group. `initializeModel` hands the group's id to
 * its tasks and loads them; `updateTask` steps one of them. Both finish with `recount`, which
 * derives the group's counts and flags from the tasks. The group's stored flags are written and
 * read separately, by `markComplete`, `setClaimed` and `getIsClaimed`.
 */
#include "game/economy/goals/daily_task_group.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "game/core/json/vx_map.h"

namespace game {

using namespace engine;

namespace {

void logMissingMap() {
    logInfo("Daily Task :: Task Model :: constructor : Task Model map is null");
}

std::string claimedKey(int day) {
    return fmt::format("Day{}TasksisClaimed", day);
}

}  // namespace

TaskModel::TaskModel(const VxMap* map) {
    if (!map) {
        logMissingMap();
        return;
    }
    read(*map);
    type = TaskType{map->GetIntValueForKey("type", 1)};
}

void TaskModel::initializeModel(int dayIdRef) {
    // Set before `load` because `keyPrefix` is built from it: task 3 of day 2 gives "Day2Task3".
    dayId = dayIdRef;
    load();
}

void TaskModel::updateTaskModel(TaskType reftype) {
    if (reftype != type) return;
    if (isCompleted) return logInfo("{} already Completed", keyPrefix());
    step();
    logInfo(" p : {}", currentStep);
}

std::string TaskModel::keyPrefix() const {
    return fmt::format("Day{}Task{}", dayId, id);
}

DailyTaskGroup::DailyTaskGroup(const VxMap* map) {
    if (!map) {
        logMissingMap();
        return;
    }
    name = map->GetStringValueForKey("name", "");
    details = map->GetStringValueForKey("details", "");
    totalTasks = map->GetIntValueForKey("totalTasks", 0);
}

void DailyTaskGroup::initializeModel() {
    for (TaskModel& task : dailyTaskModelsList) task.initializeModel(id);
    recount();
}

void DailyTaskGroup::updateTask(TaskType mType) {
    // Only the first task of that type takes the step, whereas `AchievementsManager` steps every
    // match.
    const auto task = std::ranges::find(dailyTaskModelsList, mType, &TaskModel::type);
    if (task == dailyTaskModelsList.end()) {
        logInfo("VX :: update model type not exist");
    } else {
        task->updateTaskModel(mType);
    }
    recount();
}

void DailyTaskGroup::recount() {
    // Counts the unbroken run of set flags from the front, not their total: true, true, false,
    // true gives 2.
    const auto leading = [&](bool Goal::*flag) {
        return static_cast<int>(std::ranges::find(dailyTaskModelsList, false, flag) -
                                dailyTaskModelsList.begin());
    };
    currentTaskCount = leading(&Goal::isCompleted);
    // Compares with the total read from the map, not with the length of the list, so the two have
    // to agree.
    isCompleted = currentTaskCount == totalTasks;
    const int claimed = leading(&Goal::isClaimed);
    // An empty list counts as claimed, since 0 equals 0.
    isClaimed = claimed == std::ssize(dailyTaskModelsList);
    logInfo("claim count {}  status : {}", claimed, isClaimed);
}

void DailyTaskGroup::markComplete() {
    preferences().setInt(fmt::format("Day{}TasksisCompleted", id), 1);
}

void DailyTaskGroup::setClaimed() {
    // Writes the stored flag alone. The `isClaimed` field comes from the tasks in `recount`, so it
    // can differ from what `getIsClaimed` returns.
    preferences().setInt(claimedKey(id), 1);
}

bool DailyTaskGroup::getIsClaimed() const {
    return preferences().getInt(claimedKey(id)) == 1;
}

}  // namespace game
