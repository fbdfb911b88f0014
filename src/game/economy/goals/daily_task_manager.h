#pragma once

#include "game/core/constants.h"
#include "game/core/persistent_manager.h"
#include "game/economy/daily/daily_clock.h"
#include "game/economy/goals/daily_task_group.h"

namespace game {

/// Holds the task groups, and itself reports the time online. The next group opens once the
/// current one is all claimed and a day old.
class DailyTaskManager : public PersistentManager<DailyTaskManager> {
public:
    static constexpr DailyClock clock{"DailyTaskStartedTime",
                                      {Constants::DAILYTASK_NOTIFICATION_ID, "Daily Task",
                                       "Complete the tasks to get free gifts"}};

    std::vector<DailyTaskGroup> dailyTaskGroupList;  ///< Their ids run from 1.
    int currentDayId = 1;

    DailyTaskManager() : PersistentManager(&GameController::taskManager) {}

    /// Only before it wakes: rows point into the list.
    void setModelFromJson(std::vector<DailyTaskGroup> groups) {
        dailyTaskGroupList = std::move(groups);
    }

    /// Both may be null.
    DailyTaskGroup* getCurrentDayModel() { return getModelWithId(currentDayId); }
    DailyTaskGroup* getModelWithId(int mId);
    bool isLastDay() const { return currentDayId >= std::ssize(dailyTaskGroupList); }

    /// One step on the current group, after which the next may open.
    void updateTask(TaskType mtype);
    void online10Mints() { updateTask(TaskType::online10Minutes); }
    void online20Mints() { updateTask(TaskType::online20Minutes); }
    /// True when it opened the next group.
    bool checkForDay();

private:
    void onFirstCreate() override;
    bool advanceIfDue();
    void checkForTime();

    engine::UtcTime startedTime = 0;  ///< Of this launch.
};

}  // namespace game
