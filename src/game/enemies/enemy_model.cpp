#include "game/enemies/enemy_model.h"

#include <array>

#include "engine/platform/log.h"
#include "game/enemies/model_id.h"
#include "game/level/enemy_meta.h"

namespace game {

using namespace engine;

namespace {

EnemyModel::Behaviour behaviourOf(int id) {
    using enum EnemyModel::Behaviour;
    constexpr std::array byId{
        idle,   idleAndContinuousFire, moveAndHide,      moveFireMove,      stopAndFireContinuous,
        moving, fireAndHideLeft,       fireAndHideRight, stopAndFireOnAlert};
    return id >= 1 && id <= std::ssize(byId) ? byId[id - 1] : idle;
}

}  // namespace

void EnemyModel::setModelId(const std::string& id) {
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
    refModelMeta.CopyMeta(*meta);
    prefabName = meta->prefabName;
    health = targetHealth = startingHealth = static_cast<float>(meta->health);
    damage = meta->damage;
    speed = meta->speed;
    attackTime = meta->attackTime;
    hitFactor = meta->hitFactor;
    delayTime = meta->delayTime;
}

bool EnemyModel::isStanding() const {
    return enemyBehaviour == Behaviour::idle || enemyBehaviour == Behaviour::idleAndContinuousFire;
}

void EnemyModel::setModelFromSpawnPoint(const EnemyMeta& meta) {
    setModelId(meta.modelId);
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
