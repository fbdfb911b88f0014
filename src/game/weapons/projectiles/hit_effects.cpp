/*
 * Puts pooled hit effects on what was struck and takes them back. showPooledEffect activates an
 * effect, its onEnable starts the timer, and Deactivate files it again.
 */
#include "game/weapons/projectiles/hit_effects.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/core/object_pool.h"
#include "game/weapons/projectiles/projectile_body.h"

namespace game {

using namespace engine;

void HitEffectPooling::onEnable() {
    // A call left from an earlier use would end this one too soon.
    cancelCalls("Deactivate");
    callAfter("Deactivate", lifeTime, &HitEffectPooling::Deactivate);
}

void HitEffectPooling::Deactivate() {
    returnToPool(object());
}

void HitEffectPooling::onDisable() {
    object().setPosition({});
}

void HitParticlePooling::onEnable() {
    for (const Ref<ParticleSystem>& system : particles) system->play();
    destroy(object(), 0.5f);
}

void showPooledEffect(std::string_view pool, Object& struck, Vec3 point, Vec3 normal) {
    const Ref<ObjectPool> pools = ObjectPool::instance();
    Object* effect = pools ? pools->GetObjectForType(pool) : nullptr;
    // Without a pool, or an effect to take from it, the hit just goes unmarked.
    if (!effect) return;
    effect->setPosition(point);
    effect->setRotation(rotationBetween(axis::up, normal));
    effect->setParent(&struck);
    // Activated last, so that onEnable runs with the effect already in place.
    effect->setActive(true);
}

}  // namespace game
