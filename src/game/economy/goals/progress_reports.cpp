/*
 * Passes single steps from the rest of the game to the current daily task group, the achievements
 * and the leaderboard facade. Each target is looked up at the time of the report, and a report
 * without a target is dropped. `reportLevelWon` turns one level number into the set of reports it
 * deserves.
 */
#include "game/economy/goals/progress_reports.h"

#include "engine/scene/scene.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/economy/goals/daily_task_manager.h"
#include "game/economy/goals/leader_board_controller.h"

namespace game {

void reportTask(TaskType type) {
    if (!hub().taskManager) return;
    // Goes straight to the group and not through the manager's `updateTask`, so a report from here
    // never opens the next group.
    if (DailyTaskGroup* today = hub().taskManager->getCurrentDayModel()) today->updateTask(type);
}

void reportAchievement(AchievementType type) {
    if (hub().achievementManager) hub().achievementManager->updateAchievement(type);
}

void reportMilestone(Milestone milestone) {
    if (auto* facade = engine::scene().find<LeaderBoardController>()) {
        facade->unlockAchievement(milestone);
    }
}

// Level 2 reports only `levelWon`, while level 10 adds an achievement and a milestone to it.
void reportLevelWon(int level) {
    switch (level) {
        case 1:
            reportAchievement(AchievementType::firstLevelWon);
            reportTask(TaskType::firstLevelWon);
            reportTask(TaskType::levelWon);  // The first level counts twice.
            break;
        case 3:
            reportMilestone(Milestone::thirdLevel);
            break;
        case 5:
            reportAchievement(AchievementType::fifthLevelOr30Minutes);
            break;
        case 6:
            reportMilestone(Milestone::sixthLevel);
            break;
        case 10:
            reportAchievement(AchievementType::tenthLevelWon);
            reportMilestone(Milestone::tenthLevel);
            break;
        default:
            break;
    }
    // Runs for every level, after whatever the switch has reported.
    reportTask(TaskType::levelWon);
}

}  // namespace game
