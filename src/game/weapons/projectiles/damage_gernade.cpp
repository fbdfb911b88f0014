/*
 * Times a grenade's blast with delayed calls to Active. The start sets one for 7 s, and the first
 * landing that counts adds another. Whichever comes first shows the effect and, if Explosive,
 * starts the routine that cancels the other and finally destroys the grenade.
 */
#include "game/weapons/projectiles/damage_gernade.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

void DamageGernade::onStart() {
    callAfter("Active", 7, &DamageGernade::Active);
    ignoreOwner();
}

void DamageGernade::onCollisionEnter(const Collision& collision) {
    if (collided_) return;
    const Object& struck = collision.collider.object();
    logInfo("collider{}", struck.tag);
    // These contacts leave collided_ false, so a later landing still counts.
    if (struck.tag == tag::particle || struck.tag == tag::player) return;
    collided_ = true;
    logInfo("colli{}", struck.name);
    // Added to the 7 s call, not put in its place: a landing at 3 s goes off at 4 s, but one at
    // 6.5 s still at 7 s.
    callAfter("Active", 1, &DamageGernade::Active);
}

void DamageGernade::Active() {
    showEffect();
    if (Explosive) start(ExplosionDamage());
}

Routine DamageGernade::ExplosionDamage() {
    collided_ = true;  // Landing during the blast must not set it off again.
    // Drops the call that has not fired yet, which would otherwise start a second blast during
    // this one.
    cancelCalls("Active");
    if (auto* mesh = object().getInChildren<MeshRenderer>()) destroy(mesh->object());
    const Blast blast{.radius = ExplosionRadius,
                      .reportDelay = 0.4f,
                      .useForce = false,
                      .force = ExplosionForce,
                      .forceRadius = 10,
                      .lift = 2,
                      .pause = 0.035f,
                      .obstacleDamage = 0,
                      .skipsDead = true,
                      .addsBodies = true};
    co_await stagedBlast(object(), blast);
    destroy(object(), 0.1f);
}

}  // namespace game
