#pragma once

#include <optional>
#include <vector>

#include "game/enemies/enemy_model_meta.h"

namespace game {

class VxMap;

/// The waves of one kind of enemy, as a stage of the missions file may describe them.
struct LevelEnemiesMeta {
    int enemiesCount = 0;
    int totalWaves = 0;
    int initialCount = 0;
    std::vector<EnemyModelMeta> initialMeta;
    std::vector<EnemyModelMeta> wavesMeta;
    std::vector<int> waveGenerationCount;  ///< The kill count at which each wave starts.
    std::vector<int> enemiesInWaveArray;

    explicit LevelEnemiesMeta(const VxMap* meta);
};

/// A stage's "levelOrganiserMeta". It is read and held, but play takes its waves from the level.
struct LevelOrganiserMeta {
    int totalEnemies = 0;
    std::optional<LevelEnemiesMeta> soldiersMeta;
    std::optional<LevelEnemiesMeta> tankEnemies;
    std::optional<LevelEnemiesMeta> heliEnemies;
    std::optional<LevelEnemiesMeta> humveeEnemies;  ///< The file has no key for it.
    bool shouldReadMeta = false;

    explicit LevelOrganiserMeta(const VxMap* levelDetails);
};

}  // namespace game
