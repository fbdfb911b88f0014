/*
 * Fills an enemy's values from one of two records, a plain one or a spawn point's. Both paths go
 * through `setModelId`, which splits the id and looks its third number up in a table, so the
 * behaviour follows from the id.
 */
#include "game/enemies/enemy_model.h"

#include <algorithm>
#include <array>

#include "engine/platform/log.h"
#include "game/enemies/enemy_model_meta.h"
#include "game/enemies/model_id.h"
#include "game/level/enemy_meta.h"

namespace game {

using namespace engine;

namespace {

/// In the order of their numbers in a model id, from 1.
constexpr std::array numbered{
    EnemyModel::Behaviour::idle,
    EnemyModel::Behaviour::idleAndContinuousFire,
    EnemyModel::Behaviour::moveAndHide,
    EnemyModel::Behaviour::moveFireMove,
    EnemyModel::Behaviour::stopAndFireContinuous,
    EnemyModel::Behaviour::moving,
    EnemyModel::Behaviour::fireAndHideLeft,
    EnemyModel::Behaviour::fireAndHideRight,
    EnemyModel::Behaviour::stopAndFireOnAlert,
};

}  // namespace

EnemyModel::Behaviour EnemyModel::behaviourOf(int id) {
    // The table is needed because the enum has another order: id 6 is `moving`, whose enum value
    // is 2.
    return id >= 1 && id <= std::ssize(numbered) ? numbered[id - 1] : Behaviour::idle;
}

int EnemyModel::numberOf(Behaviour behaviour) {
    // The table holds every enumerator, so the search succeeds: `moving` is found at index 5 and
    // gives 6.
    return static_cast<int>(std::ranges::find(numbered, behaviour) - numbered.begin()) + 1;
}

bool EnemyModel::stands(Behaviour behaviour) {
    return behaviour == Behaviour::idle || behaviour == Behaviour::idleAndContinuousFire;
}

void EnemyModel::setModelId(const std::string& id) {
    // Split before anything is assigned, so a malformed id leaves the old model whole.
    const std::array numbers = splitModelId(id);
    modelId = id;
    enemyId = numbers[0];
    typeId = numbers[1];
    behaviourId = numbers[2];
    enemyBehaviour = behaviourOf(behaviourId);
}

void EnemyModel::setModelFromParams(const EnemyModelMeta* meta) {
    if (!meta) return logWarning("VX :: EnemyModel is null : Returning");
    setModelId(meta->modelMetaId);
    prefabName = meta->prefabName;
    health = targetHealth = startingHealth = static_cast<float>(meta->health);
    damage = meta->damage;
    speed = meta->speed;
    attackTime = meta->attackTime;
    hitFactor = meta->hitFactor;
    delayTime = meta->delayTime;
}

bool EnemyModel::isStanding() const {
    return stands(enemyBehaviour);
}

void EnemyModel::setModelFromSpawnPoint(const EnemyMeta& meta) {
    setModelId(meta.modelId);
    // Id 9 becomes `idle` here, while `behaviourId` still says 9; code that needs the behaviour in
    // force has to read `enemyBehaviour`.
    if (enemyBehaviour == Behaviour::stopAndFireOnAlert) enemyBehaviour = Behaviour::idle;
    health = startingHealth = static_cast<float>(meta.health);
    bulletBurst = meta.bulletBurst;
    damage = meta.damage;
    speed = meta.speed;
    attackTime = meta.attackTime;
    fireRate = meta.fireRate;
    delayTime = meta.delayTime;
}

}  // namespace game
