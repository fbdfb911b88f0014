/*
 * Contacts switch the sound and particles on, and `rest` switches them off. An exit calls `rest`
 * directly; `onFrame` calls it when `setOn` is cleared or the victim is gone.
 */
#include "game/world/triggerdamage.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_time.h"
#include "game/core/tags.h"

namespace game {

using namespace engine;

namespace {

void setEmission(const Object& emitters, float rate) {
    for (ParticleSystem* system : emitters.getAllInChildren<ParticleSystem>(Search::all)) {
        system->style.rate = rate;
    }
}

}  // namespace

void triggerdamage::onFrame() {
    if (working_ && (!setOn || !victim_)) rest();
}

void triggerdamage::onTriggerStay(Collider& other) {
    if (!setOn) return;
    victim_ = other;
    working_ = true;
    setEmission(other.object().tag == tag::flesh ? *bloodparticles : *particles, 10);
    // Contacts repeat while something stays inside, and the loop must not start afresh with each.
    if (!myAudioSource->isPlaying()) {
        myAudioSource->loop = true;
        myAudioSource->volume = 1;
        myAudioSource->play(impactsound);
    }
    // A share for the time passed: 5 a second over 0.02 s sends 0.1.
    other.object().sendUpwards("Damage", damage * deltaTime());
}

void triggerdamage::rest() {
    working_ = false;
    myAudioSource->stop();
    setEmission(*particles, 0);
    setEmission(*bloodparticles, 0);
}

}  // namespace game
