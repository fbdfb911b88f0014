/*
 * Treats fire as a state that is switched on and off, not as single shots. The order in a frame
 * matters: prepare puts the flames out before a reload is considered, then operate decides whether
 * they burn and takes the fuel.
 */
#include "game/weapons/arsenal/flamethrower.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/game_time.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

flamethrower::flamethrower() {
    handling.zoomSlider = false;
    handling.countsGrenades = false;
    rules.autoFires = false;
}

// The fire clip is a loop, which would hold off a reload for ever.
void flamethrower::prepare() {
    const bool asked = virtualInput().held(control::reload) && currentammo != clipSize && ammo > 0;
    if (asked || currentammo <= 0) setBurning(false);
    Firearm::prepare();
}

void flamethrower::operate() {
    feed();
    const bool armed = canfire && !reloading();
    inventory->showAIM(armed);
    // Flames that already burn may go on while the weapon is busy, as their own looping clip
    // plays. Fresh ones wait until it is free.
    setBurning(armed && currentammo > 0 && triggerPulled() && (burning_ || !busy()));
    if (burning_) burn();
}

void flamethrower::interrupt() {
    Firearm::interrupt();
    if (flames && fireAudioSource) setBurning(false);  // Both are gone as the scene closes.
}

void flamethrower::setBurning(bool burning) {
    // Only a change gets past this, so sound and clip are not restarted in every frame.
    if (std::exchange(burning_, burning) == burning) return;
    flamelight->setActive(burning);
    for (auto* system : flames->getAllInChildren<ParticleSystem>(Search::all)) {
        system->style.rate = burning ? 50 : 0;
    }
    if (burning) {
        fireAudioSource->play(fireSound);
        myanimation->play(fireAnim).speed = fireAnimSpeed;
    } else {
        fireAudioSource->stop();
        myanimation->stop(fireAnim);
    }
}

void flamethrower::burn() {
    burnt_ += fuelPerSecond * deltaTime();
    // Whole units leave the magazine and the rest is carried over. At 5 a second, a frame of 0.02
    // seconds burns 0.1, so a unit goes about every tenth frame; one of 0.5 seconds takes 2 and
    // keeps 0.5.
    for (; burnt_ >= 1 && currentammo > 0; --burnt_) --currentammo;
}

}  // namespace game
