#pragma once

#include "game/core/persistent_manager.h"
#include "game/level/enemy_kill_type.h"

namespace game {

/// Adds up kill points for the whole run, and works out what a won level pays.
class ScoreManager : public PersistentManager<ScoreManager> {
public:
    int enemyPoints = 50;  ///< For each kill of a kind.
    int tankPoints = 150;
    int heliPoints = 150;
    int destructionPoints = 30;

    int enemyPtsEarned = 0;
    int tankPtsEarned = 0;
    int heliPtsEarned = 0;
    int destructionPtsEarned = 0;

    int totalScore = 0;  ///< This and the rewards are as of the last `calculateScores`.
    int totalCoinsEarned = 0;
    int totalCashEarned = 0;
    int totalXP = 0;

    ScoreManager() : PersistentManager(&GameController::scoreManager) {}

    void SetScores(EnemyKillType enemyType);
    /// The selected level's rewards: from the mission table, or else from the missions file.
    void calculateScores();
    /// Forgets the points so far, and takes the selected level's own points for each kill.
    void SetScoresAccordingToLevel();

    int getTotalScore() const { return totalScore; }
    int getTotalCoinsEarned() const { return totalCoinsEarned; }
    int getTotalXp() const { return totalXP; }
    /// Both only read the stored score.
    int getPlayerScore() const;
    int setPlayerScore() const { return getPlayerScore(); }
};

}  // namespace game
