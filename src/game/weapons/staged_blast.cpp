/*
 * Works an explosion through the colliders around it, spread over time. stagedBlast takes the list
 * once, then damages and pushes enemies with a pause after each of their colliders, while
 * obstacles and other bodies are handled without one. throwBodiesNear is the instant form, which
 * only pushes; both go through push.
 */
#include "game/weapons/staged_blast.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/weapons/hits.h"

namespace game {

using namespace engine;

namespace {

/// Without the layer of ragdolls, whose limbs would each cost a pause.
constexpr LayerMask blastMask = LayerMask::allBut({layer::debris});

void push(Object& struck, Vec3 centre, const Blast& blast) {
    if (auto* body = struck.get<Rigidbody>()) {
        const float reach = blast.forceRadius > 0 ? blast.forceRadius : blast.radius;
        body->addExplosionForce(blast.force, centre, reach, blast.lift);
    }
}

}  // namespace

Routine stagedBlast(Ref<Object> source, Blast blast) {
    const auto colliders = physics().overlapSphere(source->position(), blast.radius, blastMask);
    logInfo("hit lengt {}", colliders.size());
    for (const Ref<Collider>& collider : colliders) {
        // Objects can vanish during a pause, so the source and the collider are tested again at
        // every step.
        if (!source) co_return;
        if (!collider) continue;
        Object& struck = collider->object();
        CommonEnemyBehaviour* enemy =
            struck.root().tag == tag::enemy ? CommonEnemyBehaviour::of(struck) : nullptr;
        if (!enemy) {
            if (blast.obstacleDamage > 0) damageObstacle(struck, blast.obstacleDamage);
            if (blast.pushesEverything) push(struck, source->position(), blast);
        } else if (!blast.skipsDead || !enemy->isDead) {
            // Runs once per collider: at the defaults, an enemy with three colliders in reach is
            // dealt 200 three times, with 0.09 s of pauses.
            enemy->ApplyDamage(blast.damage, bodyPart::normal, blast.reportDelay, blast.useForce);
            // Must follow the damage, which can set isDead, and precede push, which does nothing
            // without a Rigidbody.
            if (blast.addsBodies && enemy->isDead && !collider->body()) struck.add<Rigidbody>();
            push(struck, source->position(), blast);
            co_await seconds(blast.pause);
        }
    }
}

void throwBodiesNear(Vec3 centre, float radius, float force) {
    for (const Ref<Collider>& collider : physics().overlapSphere(centre, radius)) {
        push(collider->object(), centre, {.radius = radius, .force = force});
    }
}

}  // namespace game
