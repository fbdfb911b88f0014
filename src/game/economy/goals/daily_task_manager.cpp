/*
 * Keeps one group of daily tasks current and decides when the next one opens. The day number is
 * stored under its own key and the day's start is kept by the shared clock, so both outlast a
 * launch. Steps go to the current group first, and then `advanceIfDue` checks whether the group
 * may give way. A repeating timer feeds the time online through the same path.
 */
#include "game/economy/goals/daily_task_manager.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace game {

using namespace engine;

namespace {

constexpr char dayKey[] = "DailyTaskDay";

}  // namespace

void DailyTaskManager::onFirstCreate() {
    for (DailyTaskGroup& group : dailyTaskGroupList) group.initializeModel();
    checkForDay();
    startedTime = calendar().now();
    callEvery("checkForTime", 10, 20, &DailyTaskManager::checkForTime);
}

DailyTaskGroup* DailyTaskManager::getModelWithId(int mId) {
    const auto group = std::ranges::find(dailyTaskGroupList, mId, &DailyTaskGroup::id);
    return group == dailyTaskGroupList.end() ? nullptr : &*group;
}

void DailyTaskManager::updateTask(TaskType mtype) {
    if (DailyTaskGroup* today = getCurrentDayModel()) today->updateTask(mtype);
    advanceIfDue();
}

bool DailyTaskManager::checkForDay() {
    const int days = std::max(1, static_cast<int>(dailyTaskGroupList.size()));
    currentDayId = std::clamp(preferences().getInt(dayKey, 1), 1, days);
    if (!clock.isSet()) clock.beginDay();
    return advanceIfDue();
}

// The day must have passed and every task must be claimed. `recount` comes first because
// `isClaimed` is only as fresh as the last count. Opening a group restarts the clock, so a call
// moves on by one group at most, and the last group stays.
bool DailyTaskManager::advanceIfDue() {
    DailyTaskGroup* today = getCurrentDayModel();
    if (!today || !clock.hasDayPassed()) return false;
    today->recount();
    if (!today->isClaimed || isLastDay()) return false;
    preferences().setInt(dayKey, ++currentDayId);
    clock.beginDay();
    return true;
}

void DailyTaskManager::checkForTime() {
    // The condition holds on every later call too, so a step is reported each time, not once per
    // launch. At 1200 seconds `minutes` is 20 and both types are reported.
    const UtcTime minutes = (calendar().now() - startedTime) / 60;
    if (minutes >= 10) online10Mints();
    if (minutes >= 20) online20Mints();
}

}  // namespace game
