/*
 * Runs one cutting state from the trigger, and lets the motor's sound, the clip, the blade's
 * texture and the damage volume follow it. Interrupting goes through the same setter, so the blade
 * cannot stay harmful after it.
 */
#include "game/weapons/arsenal/chainsaw.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "game/player/virtual_controls.h"
#include "game/world/triggerdamage.h"

namespace game {

using namespace engine;

namespace {

constexpr float chainSpeed = 7;  // Widths of its texture a second.

}  // namespace

chainsaw::chainsaw() {
    fireAnimSpeed = 1;
    idleAnimSpeed = 0.2f;
    handling.countsGrenades = false;
}

void chainsaw::operate() {
    if (myanimation->isPlaying(readyAnim)) return;
    setCutting(!retract && control::pulled(control::fire));

    const AudioClip& motor = cutting_ ? fireSound : idleSound;
    // Started only on a change of clip or after it has stopped; playing it in every frame would
    // restart the loop each time.
    if (fireAudioSource->clip != motor || !fireAudioSource->isPlaying()) {
        fireAudioSource->play(motor);
    }
    if (!cutting_) return rest();
    myanimation->crossFade(fireAnim).speed = fireAnimSpeed;
    float& travel = blade->material.textureOffset.x;
    // Keeps the offset below 1, where a repeating texture looks the same: 0.95 plus 0.14 for a
    // frame of 0.02 seconds becomes 0.09.
    travel = std::fmod(travel + chainSpeed * deltaTime(), 1.0f);
}

void chainsaw::interrupt() {
    setCutting(false);
}

void chainsaw::setCutting(bool cutting) {
    cutting_ = cutting;
    if (bladecollider) bladecollider->setOn = cutting;  // It is gone as the scene closes.
}

}  // namespace game
