#pragma once

#include <string>
#include <vector>

#include "engine/ui/phrase.h"
#include "game/core/numbered.h"
#include "game/core/persistent_manager.h"

namespace game {

struct Mission;

/// The kind of fight that a level is: a stage's "stage" in the missions file.
enum class LevelMode { assault = 0, commando = 1, mounted = 2, sniper = 3, hunt = 4, rescue = 5 };

/// One goal of a level.
struct LevelCompleteTask {
    int taskId = 0;
    std::string taskDescription;
    int val = 0;
};

/// What the menus, the briefing and the reward say of one level.
struct LevelFromInspector {
    /// Places in `bonusList`, which is not in the order of `Stage::bonusList`.
    enum Reward { cash, coins, xp, rewardCount };

    engine::Phrase lvlNumber;  ///< The heading of the details panel.
    std::string lvlBriefings;
    LevelMode lvlMode = LevelMode::assault;
    float lvlTime = 0;     ///< Seconds.
    float saveMeTime = 0;  ///< Seconds.
    int saveMeCost = 0;
    std::vector<int> bonusList;
    std::vector<std::string> lvlFailedStrings;
    std::vector<LevelCompleteTask> missionCompleteTasks;
};

struct MissionsFromInspector {
    engine::Phrase missionNumber;  ///< Its label.
    std::string missionBriefings;
    int missionBonusPoints = 0;
    std::vector<LevelFromInspector> levels;

    /// From 1; null if there is no such level.
    const LevelFromInspector* GetLevelFromInspector(int number) const {
        return numbered(levels, number);
    }
};

/// Holds the table of missions that screens and rewards read in preference to the missions file.
class VxGameDataLoaderInspector : public PersistentManager<VxGameDataLoaderInspector> {
public:
    std::vector<MissionsFromInspector> mission;

    VxGameDataLoaderInspector()
        : PersistentManager(&GameController::vxGameDataLoader, CopyRemoval::atOnce) {}

    /// From 1; null if there is no such mission.
    const MissionsFromInspector* GetMissionWithIndex(int number) const {
        return numbered(mission, number);
    }
};

/// A level of the hub's table. Null if the table, the mission or the level does not exist.
const LevelFromInspector* findLevelInTable(int mission, int level);

/// The table that says what `missions` say. Each of its levels has all three rewards.
std::vector<MissionsFromInspector> missionTableFrom(const std::vector<Mission>& missions);

}  // namespace game
