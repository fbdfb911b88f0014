/*
 * Converts missions into the table that menus and rewards read, and looks levels up in the hub's
 * table. missionTableFrom makes a row for each mission and calls levelFrom for each stage, which
 * gets its mode and rewards from modeOf and rewardsOf. Those two check the file's values; on a bad
 * one they log the mission and level and put in a default, so that the rest of the table is still
 * built.
 */
#include "game/core/missions/vx_game_data_loader_inspector.h"

#include <algorithm>

#include "game/core/missions/mission.h"

namespace game {

using namespace engine;

namespace {

/// Far more than any level pays. A file that asks for more, or for a debt, is wrong.
constexpr int mostReward = 1'000'000;

std::vector<int> rewardsOf(const Stage& stage, std::size_t mission, std::size_t level) {
    const std::vector<int>& rewards = stage.bonusList;
    const bool fair = std::ranges::all_of(
        rewards, [](int amount) { return amount >= 0 && amount <= mostReward; });
    // The order changes from coins, cash, xp to cash, coins, xp: {5, 200, 30} becomes {200, 5,
    // 30}.
    if (rewards.size() == Stage::rewardCount && fair) {
        return {rewards[Stage::cash], rewards[Stage::coins], rewards[Stage::xp]};
    }
    logError(R"(missions file: "Bonus" of stage {}-{} must give "gold", "cash" and "xp", each )"
             "from 0 to {}",
             mission, level, mostReward);
    // Parentheses make three zeros; braces would make a list holding the single number 3.
    return std::vector<int>(LevelFromInspector::rewardCount);
}

LevelMode modeOf(const Stage& stage, std::size_t mission, std::size_t level) {
    // Checked before the cast, so 0 to 5 pass, and -1 or 6 falls back to assault. A mode added
    // after rescue needs this bound moved.
    if (stage.stageMode >= 0 && stage.stageMode <= static_cast<int>(LevelMode::rescue)) {
        return static_cast<LevelMode>(stage.stageMode);
    }
    logError(R"(missions file: "stage" of stage {}-{} is {}, which is no kind of fight)", mission,
             level, stage.stageMode);
    return LevelMode::assault;
}

LevelFromInspector levelFrom(const Stage& stage, std::size_t mission, std::size_t level) {
    std::vector<LevelCompleteTask> goals;
    for (const Task& task : stage.tasks) goals.push_back({task.type, task.objectives, task.count});
    return {.lvlNumber = engine::tr("Level {}", level),
            .lvlBriefings = stage.stageBriefings,
            .lvlMode = modeOf(stage, mission, level),
            .lvlTime = stage.stageTime,
            .saveMeTime = stage.saveMeTime,
            .saveMeCost = stage.saveMeCost,
            .bonusList = rewardsOf(stage, mission, level),
            .lvlFailedStrings = stage.levelFailedStrings,
            .missionCompleteTasks = std::move(goals)};
}

}  // namespace

const LevelFromInspector* findLevelInTable(int mission, int level) {
    const Ref<VxGameDataLoaderInspector> table = hub().vxGameDataLoader;
    const MissionsFromInspector* found = table ? table->GetMissionWithIndex(mission) : nullptr;
    return found ? found->GetLevelFromInspector(level) : nullptr;
}

std::vector<MissionsFromInspector> missionTableFrom(const std::vector<Mission>& missions) {
    std::vector<MissionsFromInspector> table;
    for (const Mission& mission : missions) {
        // The row is added first, so table.size() is already its number from 1. The reference
        // holds because the table does not grow again until the next mission.
        MissionsFromInspector& row = table.emplace_back();
        row.missionNumber = engine::tr("Mission {}", table.size());
        row.missionBriefings = mission.missionBriefings;
        row.missionBonusPoints = mission.missionBonusPoints;
        for (const Stage& stage : mission.stages) {
            // This level is not in the row yet, hence the + 1.
            row.levels.push_back(levelFrom(stage, table.size(), row.levels.size() + 1));
        }
    }
    return table;
}

}  // namespace game
