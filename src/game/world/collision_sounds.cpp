/*
 * Plays a take at a collision, but lets one that is still sounding finish, so repeated contacts do
 * not cut it short.
 */
#include "game/world/collision_sounds.h"

#include "game/core/takes.h"

namespace game {

using namespace engine;

void footsounds::onCollisionEnter(const Collision&) {
    auto& source = object().require<AudioSource>();
    if (!source.isPlaying()) playAnotherTake(source, Sounds);
}

void ImpactAudio::onCollisionEnter(const Collision& collision) {
    auto& source = object().require<AudioSource>();
    // The speed is relative, so a resting body sounds too when struck.
    if (length(collision.relativeVelocity) > 2 && !source.isPlaying()) {
        playAnotherTake(source, impactSounds);
    }
}

}  // namespace game
