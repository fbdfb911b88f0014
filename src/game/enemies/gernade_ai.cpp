/*
 * Throws a grenade, draws it towards its target and sets it off when its lifetime is over: it
 * leaves an effect, hurts the current player within range and removes itself.
 */
#include "game/enemies/gernade_ai.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/tags.h"
#include "game/player/current_rig.h"
#include "game/player/player_health.h"

namespace game {

using namespace engine;

void GernadeAI::onStart() {
    callAfter("Damage", lifeTime, &GernadeAI::Damage);
    auto& body = object().require<Rigidbody>();
    body.addRelativeForce(axis::up * 45.0f, ForceMode::impulse);
    body.addRelativeTorque(axis::right * 30.0f, ForceMode::impulse);
}

void GernadeAI::onFrame() {
    // Covers a share of what remains, 1.5 / 60 = 2.5% in a frame at 60 a second, so it slows down
    // as it nears the target.
    object().setPosition(lerp(position(), target, 1.5f * deltaTime()));
}

void GernadeAI::Damage() {
    // Sets the flag and tests its old value in one step, so a second call does no damage.
    if (std::exchange(destroyed, true)) return;
    if (effect) destroy(spawn(effect, position(), rotation()), 2);
    for (const Ref<Collider>& collider : physics().overlapSphere(position(), range)) {
        Object& struck = collider->object();
        if (struck.tag == tag::player && &struck == currentRig()) {
            struck.require<PlayerHealth>().DamagePlayer(damage, false);
        }
    }
    destroy(object());
}

}  // namespace game
