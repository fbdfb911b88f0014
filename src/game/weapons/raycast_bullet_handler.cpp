/*
 * Resolves one ray hit into damage and effects. InitBullet stops at the first match of enemy part,
 * enemy or obstacle, so a hit deals its damage once at most. Enemies get a pooled effect plus the
 * surface effect, while an obstacle that damageObstacle accepts gets neither.
 */
#include "game/weapons/raycast_bullet_handler.h"

#include "engine/scene/object.h"
#include "game/core/object_pool.h"
#include "game/enemies/part_detector.h"
#include "game/weapons/hit_effects.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

void RaycastBulletHandler::InitBullet(const RayHit& hit, float damage) {
    Object& struck = hit.collider->object();
    logInfo(" coming bullet{}", struck.tag);
    // The part is tried first, so an object that also belongs to an enemy takes the damage once,
    // through the part.
    if (auto* part = struck.get<PartDetector>()) {
        part->ApplyDamage(damage);
        ApplyEffect(hit);
    } else if (auto* enemy = CommonEnemyBehaviour::of(struck)) {
        enemy->ApplyDamage(damage);
        ApplyEffect(hit);
    } else if (!damageObstacle(struck, 150)) {
        showSurfaceEffect(hit);
    }
}

void RaycastBulletHandler::ApplyEffect(const RayHit& coll) const {
    showPooledEffect(poolName::enemyHitEffect, coll.collider->object(), coll.point, coll.normal);
    showSurfaceEffect(coll);
}

void RaycastBulletHandler::showSurfaceEffect(const RayHit& hit) const {
    if (!bulletHitEffect) return;
    spawn(bulletHitEffect, hit.point, rotationBetween(axis::up, hit.normal)).setActive(true);
}

}  // namespace game
