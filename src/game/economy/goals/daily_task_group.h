#pragma once

#include <vector>

#include "game/economy/goals/goal.h"
#include "game/economy/goals/progress_reports.h"

namespace game {

/// A goal of one day.
class TaskModel final : public Goal {
public:
    int dayId = 0;  ///< The id of its group.
    TaskType type = TaskType::online10Minutes;

    TaskModel() = default;
    explicit TaskModel(const VxMap* map);

    void initializeModel(int dayIdRef);
    bool isTaskCompleted() { return readCompleted(); }
    /// One step, if it counts that type.
    void updateTaskModel(TaskType reftype);

private:
    std::string keyPrefix() const override;
};

/// The tasks of one day.
class DailyTaskGroup {
public:
    std::vector<TaskModel> dailyTaskModelsList;
    std::string name;
    std::string details;
    int id = 0;  ///< The day, from 1.
    int totalTasks = 0;
    int currentTaskCount = 0;  ///< Those before the first that is not completed.
    bool isCompleted = false;
    bool isClaimed = false;  ///< Every task is.

    DailyTaskGroup() = default;
    explicit DailyTaskGroup(const VxMap* map);

    /// Loads the tasks' stored progress.
    void initializeModel();
    /// One step for the first task of that type.
    void updateTask(TaskType mType);
    /// Brings the count and both flags in line with the tasks.
    void recount();

    /// Stored marks on the group as a whole. The next day depends on the tasks' own, not on these.
    void markComplete();
    void setClaimed();
    bool getIsClaimed() const;
};

}  // namespace game
