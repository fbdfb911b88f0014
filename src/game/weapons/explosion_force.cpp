#include "game/weapons/explosion_force.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/takes.h"

namespace game {

using namespace engine;

void explosionForce::onStart() {
    object().setEulerAngles(myrotation);
    destroy(object(), waitTime);

    auto& myaudio = object().require<AudioSource>();
    myaudio.pitch = variedPitch();
    myaudio.playOneShot(explodeSounds[laterTake(explodeSounds, object())]);

    constexpr float lift = 3;
    for (const Ref<Collider>& collider : physics().overlapSphere(position(), radius)) {
        auto* body = collider->object().get<Rigidbody>();
        if (body) body->addExplosionForce(power, position(), radius, lift);
    }
}

}  // namespace game
