#pragma once

namespace game {

/// What a daily task counts.
enum class TaskType {
    online10Minutes = 1,
    firstLevelWon = 2,
    markedAnimalKilled = 3,
    gunUpgraded = 4,
    online20Minutes = 8,
    levelWon = 9,
};

/// What an achievement counts.
enum class AchievementType {
    markedAnimalKilled = 1,
    firstLevelWon = 2,
    freeSpinUsed = 3,
    played20Minutes = 6,
    fifthLevelOr30Minutes = 7,
    tenthLevelWon = 8,
    animalHeadShot = 9,
};

/// The numbers by which the leaderboard facade knows its achievements.
enum class Milestone {
    thirdLevel = 0,
    sixthLevel = 1,
    tenthLevel = 2,
    thirdFreeSpin = 3,
    gunBought = 4
};

/// How the rest of the game reports one step. Each does nothing while its manager is absent.
void reportTask(TaskType type);
void reportAchievement(AchievementType type);
void reportMilestone(Milestone milestone);

/// Every report that winning the level of that number makes, in any mission.
void reportLevelWon(int level);

}  // namespace game
