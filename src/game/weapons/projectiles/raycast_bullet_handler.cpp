/*
 * Settles a ray's hit at once, with no projectile in flight: it deals the damage and shows the
 * effects that suit what was struck.
 */
#include "game/weapons/projectiles/raycast_bullet_handler.h"

#include "engine/scene/object.h"
#include "game/core/object_pool.h"
#include "game/weapons/hits.h"
#include "game/weapons/projectiles/hit_effects.h"

namespace game {

using namespace engine;

void RaycastBulletHandler::InitBullet(const RayHit& hit, float damage) {
    Object& struck = hit.collider->object();
    logInfo(" coming bullet{}", struck.tag);
    // Each call deals its damage as it tests, so an enemy is never tried as an obstacle. An
    // obstacle takes 150 and shows no effect here.
    if (damageEnemy(struck, damage)) {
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
    // Turns the effect's y axis along the surface normal, so that it points away from the surface.
    spawn(bulletHitEffect, hit.point, rotationBetween(axis::up, hit.normal)).setActive(true);
}

}  // namespace game
