#pragma once

#include <string>
#include <vector>

#include "engine/nav/path.h"

namespace game {

/// One spawn point of a wave, and the values of the enemy that appears there.
struct EnemyMeta {
    engine::Ref<engine::Path> path;  ///< Null for one that stays where it is.
    /// The enemy takes its local position and its world rotation.
    engine::Ref<engine::Object> enemyTransform;
    float speed = 2;                   ///< Metres a second.
    std::vector<int> stopPoint{2, 4};  ///< Waypoints at which it stops to fire.
    float attackTime = 2;              ///< Seconds that a fire phase lasts.
    float damageToPlayer = 2;
    std::string modelId;  ///< Enemy id, type id and behaviour id, joined by "_".
    int health = 0;
    int bulletBurst = 3;
    float damage = 1;  ///< Of one shot.
    float hitFactor = 1;
    float fireRate = 2;   ///< Seconds between bursts.
    float delayTime = 8;  ///< Seconds between the fire phases of a standing enemy.

    void CopyCOnstructor(const EnemyMeta& meta) { *this = meta; }
};

}  // namespace game
