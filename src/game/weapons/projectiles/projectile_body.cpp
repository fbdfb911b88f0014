/*
 * Resets, freezes or files away a projectile. The first two look up each component before using
 * it, so they also work on objects that lack some.
 */
#include "game/weapons/projectiles/projectile_body.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "game/core/object_pool.h"

namespace game {

using namespace engine;

void clearMotion(Object& projectile) {
    if (auto* body = projectile.get<Rigidbody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    // A trail that was kept would stretch from the old flight to the next one's start.
    if (auto* trail = projectile.get<TrailRenderer>()) trail->clear();
}

void holdStill(Object& projectile) {
    // A kinematic body keeps its place whatever forces act on it, a blast's included.
    if (auto* body = projectile.get<Rigidbody>()) body->setKinematic(true);
    for (auto* mesh : projectile.getAllInChildren<MeshRenderer>()) mesh->setEnabled(false);
    for (auto* exhaust : projectile.getAllInChildren<ParticleSystem>()) exhaust->stop();
}

void returnToPool(Object& pooled) {
    // Deactivated first, so that its onDisable handlers run before the pool takes it.
    pooled.setActive(false);
    const Ref<ObjectPool> pool = ObjectPool::instance();
    if (!pool) return destroy(pooled);
    pool->PoolObject(pooled);
    pooled.setPosition({});
}

}  // namespace game
