/*
 * Drives a weapon in the hand from its draw until it is put away. A draw resets it, hands its
 * numbers to the ray firer and ends in ready; doRetract marks it as leaving, after which a frame
 * only blends the cameras and moves the model. In other frames prepare and the hands come first,
 * then the pose is chosen, and operate acts on the canfire that posing has set. Whatever was going
 * on ends through endActions, which stops the routines, hides a busy hand and lets the subclass
 * tidy up in interrupt.
 */
#include "game/weapons/held_weapon.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "game/core/takes.h"
#include "game/player/playercontroller.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

namespace {

constexpr float grenadeInterval = 1;  // Seconds.
constexpr float zoomRate = 2;         // Share of the way to a new field of view, a second.

}  // namespace

HeldWeapon::HeldWeapon() {
    handle("doNormal", &HeldWeapon::doNormal);
    handle("doRetract", &HeldWeapon::doRetract);
    handle("pickAmmo", &HeldWeapon::pickAmmo);
    handle("ZoomPressed", &HeldWeapon::ZoomPressed);
    handle("SetZoomSlider", &HeldWeapon::SetZoomSlider);
}

void HeldWeapon::onCreate() {
    if (rayfirer) weaponfirer = rayfirer->require<raycastfire>();
    playercontrol = player->require<playercontroller>();
    inventory = player->require<weaponselector>();
    myanimation = object().require<ClipPlayer>();
}

void HeldWeapon::onstart() {
    endActions();
    leaving_ = false;
    mainCamera_ = Camera::main();
    myAudioSource->stop();
    fireAudioSource->stop();
    if (!std::exchange(everDrawn_, true)) {
        // Only at the first draw: the rounds loaded then become the magazine's size, and the
        // reserve is registered once.
        clipSize = currentammo;
        inventory->InitCurrentWeaponAmmo(startingReserve());
    }
    if (weaponfirer) {
        weaponfirer->inaccuracy = inaccuracy;
        weaponfirer->damage = damage;
        weaponfirer->range = range;
        weaponfirer->force = force;
        weaponfirer->projectilecount = projectilecount;
    }
    inventory->currentammo = currentammo;
    inventory->showAIM(false);
    myanimation->stop();
    canaim = canfire = true;
    // Comes last, because a reload begun in here may clear canaim, which has just been set.
    ready();
}

void HeldWeapon::ready() {
    perform(readyAnim, readySound);
}

void HeldWeapon::doRetract() {
    // A second request while it is leaving would start the hide clip over again.
    if (std::exchange(leaving_, true)) return;
    endActions();
    inventory->showAIM(false);
    perform(hideClip());
}

void HeldWeapon::onDisable() {
    zoom = false;
    zoomSliderVal = 0;
    if (inventory && playercontrol) endActions();  // Both are gone as the scene closes.
}

void HeldWeapon::endActions() {
    stopRoutines();
    retract = false;
    // The stopped makeWayFor will not hide its hand, so that is done here.
    if (const Ref<Object> hand = std::exchange(busyHand_, {})) hand->setActive(false);
    interrupt();
}

void HeldWeapon::onFrame() {
    if (deltaTime() == 0) return;
    if (!leaving_) {
        prepare();
        offerHands();
    }
    // Works from the pose of the frame before, as moveToPose comes after it.
    blendFieldsOfView();
    moveToPose();
    if (!leaving_) operate();
    inventory->currentammo = currentammo;
}

void HeldWeapon::blendFieldsOfView() {
    const bool aiming = pose_ == WeaponPose::aiming;
    const float nextField = aiming ? aimFOV - (handling.zoomSlider ? zoomSliderVal : 0) : normalFOV;
    const float weaponnextfield = aiming ? weaponaimFOV : weaponnormalFOV;
    // At 0.02 seconds a frame this is 0.04 of the gap, so a view of 65 heading for 45 goes to
    // 64.2.
    const float share = zoomRate * deltaTime();
    if (mainCamera_) mainCamera_->fieldOfView = lerp(mainCamera_->fieldOfView, nextField, share);
    weaponcamera->fieldOfView = lerp(weaponcamera->fieldOfView, weaponnextfield, share);
}

void HeldWeapon::offerHands() {
    if (busyHand_ || !handsFree()) return;
    const float levelTime = gameTime().sinceLoad();
    const bool grenadeReady = (inventory->grenade >= 1 || !handling.countsGrenades) &&
                              levelTime > inventory->lastGrenade + grenadeInterval;
    if (grenadethrower && grenadeReady && virtualInput().held(control::throwGrenade)) {
        // Kept on the inventory, so the wait still holds after a change of weapon.
        inventory->lastGrenade = levelTime;
        start(setThrowGrenade());
    } else if (meleeweapon && virtualInput().held(control::melee)) {
        start(setMelee());
    }
}

// The message is taken by value because the routine outlives the call that started it.
Routine HeldWeapon::makeWayFor(Ref<Object> hand, std::string message) {
    retract = true;
    busyHand_ = hand;
    hand->setActive(true);
    hand->broadcast(message);
    co_await seconds(hand->require<ClipPlayer>().defaultLength());

    retract = false;
    // Posing cleared canaim while the weapon was lowered; without this, aiming would stay refused
    // after the hand is done.
    canaim = canfire = true;
    busyHand_ = {};
    hand->setActive(false);
}

WeaponPose HeldWeapon::choosePose() const {
    if (retract) return WeaponPose::lowered;
    if (playercontrol->running) return WeaponPose::running;
    const bool asked = (handling.aim == AimControl::toggle && zoom) ||
                       (handling.aim == AimControl::hold && control::pulled(control::aim));
    return asked && canaim ? WeaponPose::aiming : WeaponPose::hip;
}

void HeldWeapon::moveToPose() {
    pose_ = choosePose();
    canfire = pose_ == WeaponPose::hip || pose_ == WeaponPose::aiming;

    Vec3 target = pose_ == WeaponPose::aiming ? aimposition : normalposition;
    float pace = speed;
    if (pose_ == WeaponPose::lowered) {
        canaim = false;
        target = retractPos;
        // With a speed of 1 and 2 steps it goes down at 2 metres a second, unless retractSpeed is
        // set. The wanted rotation is left alone here, so the last tilt stays.
        pace = handling.retractSpeed.value_or(handling.retractSteps * speed);
    } else if (pose_ == WeaponPose::running) {
        target = runposition;
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        wantedrotation = pose_ == WeaponPose::hip ? handling.idleTilt : Vec3{};
    }

    Object& model = object();
    model.setLocalPosition(moveTowards(model.localPosition(), target, pace * deltaTime()));
    const float turn = handling.turnRate * speed * deltaTime();
    model.setLocalRotation(lerp(model.localRotation(), euler(wantedrotation), turn));
}

bool HeldWeapon::busy() const {
    // The idle loop is left out, or a resting weapon would count as busy and refuse to act.
    return myanimation->isPlaying() && !myanimation->isPlaying(idleAnim);
}

void HeldWeapon::rest() {
    myanimation->crossFade(idleAnim).speed = idleAnimSpeed;
}

float HeldWeapon::perform(const std::string& clip, const AudioClip& sound) {
    if (sound) myAudioSource->play(sound);
    return myanimation->play(clip).length();
}

void HeldWeapon::playFireSound(const AudioClip& sound, AudioSource* source) {
    if (!source) source = &*fireAudioSource;
    source->pitch = variedPitch(handling.lowestPitch, handling.pitchSpread);
    source->play(sound);
}

void HeldWeapon::clickEmpty() {
    // A held trigger can ask in every frame, and this check keeps the clicks from piling up.
    if (!myAudioSource->isPlaying()) myAudioSource->playOneShot(emptySound);
}

}  // namespace game
