#pragma once

#include <array>

#include "game/level/enemy_meta.h"

namespace game {

struct EnemyLevelMetaPerWave {
    std::string name = "wave";
    std::vector<EnemyMeta> wavesMeta;
};

/// Designer's notes on special enemies. No rule reads these two.
struct SpecialEnemyMeta {
    std::vector<EnemyMeta> specialRunTimeMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> enemiesInWaveArray;
    int currentWave = 1;
};
struct MoveableMeta {
    std::vector<SpecialEnemyMeta> specialEnemyMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> enemiesInWaveArray;
    int currentWave = 1;
};

/// One kind of enemy in one location.
struct EnemyLevelMeta {
    int enemiesCount = 0;  ///< How many spawn in all, and the location's kill target.
    std::vector<EnemyMeta> initialMeta;
    std::vector<EnemyMeta> wavesMeta;                ///< Tanks: the spawn points of every wave.
    std::vector<EnemyLevelMetaPerWave> perWaveMeta;  ///< The others: spawn points by wave.
    MoveableMeta moveableMeta;
    std::vector<int> waveGenerationAtCount;  ///< By wave: the kill count that starts it.
    std::vector<int> enemiesCountInWave;

    int generatedCount = 0;
    std::vector<bool> positionFillIndex;  ///< By entry of `wavesMeta`: a later wave has used it.
    int currentWave = 0;                  ///< The next to come, from 0.
    bool isSpawning = false;              ///< That wave has been started, and is not out yet.

    void InitFillIndex() { positionFillIndex.assign(wavesMeta.size(), false); }
};

/// Where the player starts in a location, and the way that a moving rig takes through it.
struct PlayerLevelMeta {
    std::vector<engine::Ref<engine::Object>> startPositions;
    std::vector<engine::Ref<engine::Object>> endPositions;
    std::vector<engine::Ref<engine::Path>> path;

    /// From 0; null past the end.
    engine::Object* GetStartPositionOnIndex(int i) const;
    engine::Object* GetEndPositionOnIndex(int i) const;
    engine::Path* GetPathOnIndex(int i) const;
};

/// One location of a level.
struct SingleLocationWaveMeta {
    std::string locName = "Loc";
    int totalCount = 0;  ///< No wave starts once more enemies than this have spawned.
    EnemyLevelMeta soldierEnemiesMeta;
    EnemyLevelMeta tankParams;
    EnemyLevelMeta HeliParams;
    EnemyLevelMeta HumveeParams;  ///< A target only: never spawned.
    PlayerLevelMeta playerLevelMeta;
    int locationClearedAction = 0;  ///< Not 0: clearing it plays the cut scene.
    int generatedCount = 0;
    bool isLocationCleared = false;  ///< Set by the designer: nothing spawns here.
    int objectiveTaskCount = 0;

    int GetGeneratedEnemiesCountInThisLocation();
    void InitFillIndexes();

private:
    std::array<EnemyLevelMeta*, 4> kinds();
};

/// A level's locations, in the order in which they are played.
struct LocationWavesMeta {
    int totalLevelEnemies = 0;  ///< The total on the HUD, whose count restarts at each location.
    int totalLocations = 0;
    std::vector<SingleLocationWaveMeta> locationsMeta;
    int currentLocationId = 1;  ///< From 1.

    /// Null past the last location.
    SingleLocationWaveMeta* getCurrentLocationMeta();
};

}  // namespace game
