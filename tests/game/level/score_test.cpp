/*
 * Checks which source a level's rewards come from, and that points and win counts follow the
 * selected level. The tests set the selection and the reward sources on the shared hub first, then
 * have the managers calculate from them.
 */
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/level/score_manager.h"
#include "game/level/user_level_status_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using Score = GameTest;

TEST_F(Score, TheTableOutranksTheMissionsFileWhichOutranksThePoints) {
    ScoreManager& score = *hub().scoreManager;
    MissionReader::Instance().getStageWithMissionandStageId(1, 1)->bonusList = {100, 250, 40};
    // The table counts from 0, so this is the same stage that the reader calls (1, 1).
    hub().vxGameDataLoader->mission[0].levels[0].bonusList = {7, 8, 9};
    const auto rewards = [&] {
        score.calculateScores();
        return std::array{score.totalCoinsEarned, score.totalCashEarned, score.totalXP};
    };
    // The table puts cash before coins and the reader puts coins first: {7, 8, 9} pays 8 coins and
    // 7 cash.
    EXPECT_EQ(rewards(), (std::array{8, 7, 9}));

    hub().vxGameDataLoader = nullptr;
    EXPECT_EQ(rewards(), (std::array{100, 250, 40}));

    hub().SelectedLevel = 11;
    for (int i = 0; i < 3; ++i) score.SetScores(EnemyKillType::soldier);
    score.SetScores(EnemyKillType::vehicle);
    score.SetScores(EnemyKillType::markedAnimal);
    const int coins = rewards()[0];
    EXPECT_EQ(score.getTotalScore(), 300);
    // A range, not one value: 300 points may pay 30 to 44 percent in coins.
    EXPECT_TRUE(coins >= 90 && coins <= 132) << coins;
}

TEST_F(Score, PointsAndCountersFollowTheSelectedLevel) {
    hub().SelectedMission = 3;
    hub().SelectedLevel = 7;
    hub().scoreManager->SetScoresAccordingToLevel();
    EXPECT_EQ(hub().scoreManager->enemyPoints, 68);
    EXPECT_EQ(hub().scoreManager->heliPoints, 100);

    // Each win adds one under a key made of mission and level.
    hub().userLevelStatusManager->SetCurrentLevelWinStatus();
    hub().userLevelStatusManager->SetCurrentLevelWinStatus();
    EXPECT_EQ(engine::preferences().getInt("LevelWinStatus_3_7"), 2);
    hub().SelectedLevel = 8;
    EXPECT_EQ(hub().userLevelStatusManager->GetCurrentLevelWinStatus(), 0);
}

}  // namespace
}  // namespace game
