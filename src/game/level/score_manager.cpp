/*
 * Adds up points by kind of kill and turns them into the level's rewards.
 * `SetScoresAccordingToLevel` clears the sums and picks the points per kill for the selected
 * level, `SetScores` then adds them kill by kill, and `calculateScores` works out the total,
 * coins, cash and XP.
 */
#include "game/level/score_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/chance.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"

namespace game {

using namespace engine;

namespace {

struct LevelPoints {
    int lastLevel;
    int soldier, tank, helicopter, destruction;
};
// Rows must stay in rising order of `lastLevel`, because the first row that reaches the level
// wins: level 7 passes over 5 and takes the row of 9.
constexpr LevelPoints pointsByLevel[] = {
    {5, 30, 60, 60, 30}, {9, 40, 80, 100, 40}, {12, 60, 90, 110, 40}};
constexpr int soldierPointsPerMission = 14;

}  // namespace

void ScoreManager::SetScores(EnemyKillType enemyType) {
    totalScore = 0;
    if (enemyType == EnemyKillType::soldier) enemyPtsEarned += enemyPoints;
    if (enemyType == EnemyKillType::tank) tankPtsEarned += tankPoints;
    if (enemyType == EnemyKillType::vehicle) heliPtsEarned += heliPoints;
}

void ScoreManager::calculateScores() {
    totalScore = enemyPtsEarned + tankPtsEarned + heliPtsEarned + destructionPtsEarned;
    // A score of 200 and a draw of 40 give 80 coins. This needs the total before it may be set to
    // 0 below, and the result stands only if neither the stage nor the table has a full reward
    // list.
    totalCoinsEarned = chance().range(30, 45) * totalScore / 100;

    const int mission = hub().SelectedMission;
    const int level = hub().SelectedLevel;
    const Stage* stage = MissionReader::Instance().getStageWithMissionandStageId(mission, level);
    if (stage && stage->bonusList.size() >= Stage::rewardCount) {
        totalCoinsEarned = stage->bonusList[Stage::coins];
        totalCashEarned = stage->bonusList[Stage::cash];
        totalXP = stage->bonusList[Stage::xp];
    }

    if (hub().vxGameDataLoader) totalScore = 0;
    // Read after the stage's list, so the table's rewards win where both exist.
    const LevelFromInspector* entry = findLevelInTable(mission, level);
    if (entry && entry->bonusList.size() >= LevelFromInspector::rewardCount) {
        totalCashEarned = entry->bonusList[LevelFromInspector::cash];
        totalCoinsEarned = entry->bonusList[LevelFromInspector::coins];
        totalXP = entry->bonusList[LevelFromInspector::xp];
    }
}

void ScoreManager::SetScoresAccordingToLevel() {
    totalScore = totalCoinsEarned = 0;
    enemyPtsEarned = tankPtsEarned = heliPtsEarned = destructionPtsEarned = 0;
    for (const LevelPoints& points : pointsByLevel) {
        if (hub().SelectedLevel < 1 || hub().SelectedLevel > points.lastLevel) continue;
        enemyPoints = points.soldier;
        tankPoints = points.tank;
        heliPoints = points.helicopter;
        destructionPoints = points.destruction;
        break;
    }
    // Only soldiers gain by mission: level 7 of mission 3 gives 40 + 14 * 2 = 68.
    enemyPoints += soldierPointsPerMission * (hub().SelectedMission - 1);
}

int ScoreManager::getPlayerScore() const {
    return preferences().getInt("PlayerScore");
}

}  // namespace game
