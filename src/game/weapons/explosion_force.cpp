/*
 * Sets off an explosion once, at its start: it turns the effect, books its removal, plays one
 * varied sound and throws the bodies around it.
 */
#include "game/weapons/explosion_force.h"

#include "engine/audio/audio_source.h"
#include "game/core/takes.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

void explosionForce::onStart() {
    object().setEulerAngles(myrotation);
    destroy(object(), waitTime);

    auto& myaudio = object().require<AudioSource>();
    myaudio.pitch = variedPitch();
    myaudio.playOneShot(explodeSounds[laterTake(explodeSounds, object())]);

    throwBodiesNear(position(), radius, power);
}

}  // namespace game
