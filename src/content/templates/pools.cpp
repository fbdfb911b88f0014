/*
 * Fills a scene's object pool with bullets, rockets and hit effects, after setting which layers
 * may touch. Those rules go to the physics and not to the pool, yet addObjectPool is what applies
 * them.
 */
#include "content/templates/pools.h"

#include "content/models/effects/effects.h"
#include "content/templates/projectiles.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/core/object_pool.h"
#include "game/weapons/projectiles/hit_effects.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// It leaves no hole, since it does not stay.
Template hitEffect(std::string name, effects::Surface surface) {
    return {std::move(name), [surface](Object& root) {
                // Switched off first, so that the impact is added to an inactive object.
                root.setActive(false);
                effects::addImpact(root, surface, effects::Mark::none);
                root.add<HitEffectPooling>().lifeTime = 0.8f;
            }};
}

void separate(Layer one, std::initializer_list<Layer> others) {
    for (Layer other : others) physics().setLayersCollide(one, other, false);
}

void setCollisionRules() {
    using namespace layer;
    // Each pair is listed once, so projectile and barrier stand here and not in the barrier's row.
    // A pair that is in no row, such as projectile and enemy, keeps the setting it had.
    separate(projectile, {player, thirdPerson, projectile, enemyProjectile, debris, barrier});
    separate(enemyProjectile, {enemy, enemyPart, enemyProjectile, debris, barrier});
    separate(debris, {player, thirdPerson, enemyPart, barrier});
    separate(barrier, {enemy, enemyPart});
    separate(veil, {scenery, player, thirdPerson, enemy, enemyPart, firstPerson, debris, projectile,
                    enemyProjectile, barrier, menuGun, veil});
}

}  // namespace

void addObjectPool(Scene& scene) {
    setCollisionRules();
    scene.assemble([&] {
        scene.create("Pools").add<ObjectPool>().Entries = {
            {enemyBullet(), 20},
            {playerBullet(), 10},
            {playerRocket(), 0},
            {hitEffect(poolName::enemyHitEffect, effects::Surface::flesh), 6},
            {hitEffect(poolName::metalDecal, effects::Surface::metal), 12}};
    });
}

}  // namespace content
