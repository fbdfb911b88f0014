/*
 * Works out what a shot has struck from its components and tag, and passes the damage on. The
 * enemy and obstacle functions return whether they recognised the object, so a caller can try one
 * after the other.
 */
#include "game/weapons/hits.h"

#include "engine/scene/object.h"
#include "game/core/tags.h"
#include "game/enemies/part_detector.h"
#include "game/player/current_rig.h"
#include "game/player/player_health.h"

namespace game {

using namespace engine;

bool isEnemy(Object& struck) {
    return struck.get<PartDetector>() || CommonEnemyBehaviour::of(struck);
}

bool damageEnemy(Object& struck, float damage) {
    // The body part is asked first and ends the search, so one hit never reaches the enemy both
    // through its part and directly.
    if (auto* part = struck.get<PartDetector>()) {
        part->ApplyDamage(damage);
        return true;
    }
    auto* enemy = CommonEnemyBehaviour::of(struck);
    if (enemy) enemy->ApplyDamage(damage);
    return enemy != nullptr;
}

bool damageObstacle(Object& struck, float amount) {
    if (struck.tag != tag::explosiveObstacles) return false;
    struck.send("setDamage", amount);
    return true;
}

PlayerHealth* playerStruck(Object& struck) {
    const bool isLiveRig = struck.tag == tag::player && &struck == currentRig();
    return isLiveRig ? &struck.require<PlayerHealth>() : nullptr;
}

}  // namespace game
