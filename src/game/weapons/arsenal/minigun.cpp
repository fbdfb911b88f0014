/*
 * Spins the barrels up and down and lets the gun fire only above a threshold. operate() sets the
 * targets barrelsrotatespeed and pitchspeed, and prepare() eases wantedspeed and wantedpitch, the
 * actual values, towards them. The servo sound and canfire both read the eased values.
 */
#include "game/weapons/arsenal/minigun.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"

namespace game {

using namespace engine;

namespace {

constexpr float fullSpeed = 600;
constexpr float firingSpeed = 500;
constexpr float audibleSpeed = 0.35f;
constexpr float spinUpRate = 2;  // Share of the way to a new speed, a second.

}  // namespace

minigun::minigun() {
    handling.idleTilt = {-9, 0, 0};
    handling.zoomSlider = false;
    rules.spreadFollowsPose = false;
    rules.crossHair = CrossHairRule::always;
    rules.shellForce = {-30, 80, 0};
    rules.shellTorque = {-500, 20, 400};
}

void minigun::prepare() {
    Firearm::prepare();
    // From rest towards 600, the speed passes 500 after roughly 0.9 seconds. It only nears its
    // target, so firingSpeed has to lie below fullSpeed.
    wantedspeed = lerp(wantedspeed, barrelsrotatespeed, spinUpRate * deltaTime());
    wantedpitch = lerp(wantedpitch, pitchspeed, spinUpRate * deltaTime());
    barrels->rotate(barrelrotatedirection * deltaTime() * wantedspeed);
}

void minigun::operate() {
    if (pose() != WeaponPose::lowered) {
        const bool aiming = pose() == WeaponPose::aiming;
        barrelsrotatespeed = aiming ? fullSpeed : 0;
        pitchspeed = aiming ? 1 : 0.3f;
    }
    // Must follow the pose block, which sets 0 at the hip.
    if (triggerPulled()) barrelsrotatespeed = fullSpeed;
    soundServo();
    canfire = wantedspeed >= firingSpeed;
    Firearm::operate();
}

void minigun::soundServo() {
    servoAudioSource->pitch = wantedpitch;
    if (wantedspeed < audibleSpeed) return servoAudioSource->stop();
    if (!servoAudioSource->isPlaying()) servoAudioSource->play(servosound);
}

void minigun::interrupt() {
    Firearm::interrupt();
    wantedspeed = barrelsrotatespeed = 0;
    if (servoAudioSource) servoAudioSource->stop();
}

}  // namespace game
