/*
 * A single impulse at the start and a pull in every frame make the flight; the blast comes from a
 * delayed call or, sooner, from a message.
 */
#include "game/enemies/soldiers/gernade_ai.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/player/player_health.h"
#include "game/weapons/hits.h"

namespace game {

using namespace engine;

void GernadeAI::onStart() {
    callAfter("Damage", lifeTime, &GernadeAI::Damage);
    auto& body = object().require<Rigidbody>();
    body.addRelativeForce(axis::up * 45.0f, ForceMode::impulse);
    body.addRelativeTorque(axis::right * 30.0f, ForceMode::impulse);
}

void GernadeAI::onFrame() {
    // Covers a share of the gap that is left, 2.5% in a frame of 1/60 s, so it slows down as it
    // nears the target.
    object().setPosition(lerp(position(), target, 1.5f * deltaTime()));
}

void GernadeAI::Damage() {
    // The timer and a message may both call this; the first call wins.
    if (std::exchange(destroyed, true)) return;
    if (effect) destroy(spawn(effect, position(), rotation()), 2);
    for (const Ref<Collider>& collider : physics().overlapSphere(position(), range)) {
        if (auto* health = playerStruck(collider->object())) health->DamagePlayer(damage, false);
    }
    destroy(object());
}

}  // namespace game
