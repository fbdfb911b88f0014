#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/missions/level_organiser_meta.h"

namespace game {

class VxMap;

/// One objective of a stage.
struct Task {
    int type = 0;
    std::string name;
    int count = 0;
    int currentCount = 0;
    bool isCompleted = false;
    std::string objectives;  ///< As the player reads it.

    Task() = default;
    explicit Task(const VxMap* map);

    /// Takes over what `task` asks for, with no progress made.
    void copyConstructor(const Task* task);
};

/// One level, as the missions file describes it. Times are seconds.
struct Stage {
    /// Places in `bonusList`. They hold when the file gives all three rewards.
    enum Reward { coins, cash, xp, rewardCount };

    std::string stageBriefings;
    int stageMode = 0;
    engine::Vec3 playerPos;
    float fpsY = 0;
    float rotationX = 0;
    float stageTime = 0;
    float saveMeTime = 0;
    float timeForWaveGeneration = 0;
    float timeDecreasingFactor = 0;
    int totalEnemies = 0;
    int bonus = 0;
    int bonusCoins = 0;
    int buyPrice = 0;
    int saveMeCost = 0;
    std::vector<int> bonusList;
    std::vector<Task> tasks;
    std::vector<std::string> levelFailedStrings;
    std::optional<LevelOrganiserMeta> levelOrganiserMeta;

    explicit Stage(const VxMap* map);
};

/// One mission of the missions file.
struct Mission {
    std::string missionBriefings;
    int missionBonusPoints = 0;
    int isTimeDependent = 0;
    int totalEnemies = 0;
    engine::Vec3 playerPos;
    float fpsY = 0;
    int missionMode = 0;
    float timeForWaveGeneration = 0;
    float timeDecreasingFactor = 0;
    std::vector<Stage> stages;

    explicit Mission(const VxMap* map);
};

/// The missions under "Mission1", "Mission2" and so on, with any gaps closed.
std::vector<Mission> readMissions(const VxMap& root);

}  // namespace game
