/*
 * Runs the soldier's life cycle and turns requests into actions. `onFrame` handles a weapon change
 * first, then a shot, then a reload, and last the direction of movement, so that a shot already
 * uses the new weapon. `onStep` turns the movement input into forces, and `onLateFrame` bends the
 * spine over the finished animation. Waiting times are kept as points on the physics clock.
 */
#include "game/player/soldier/player_controller_main.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/utils1.h"
#include "game/player/mouse_looking.h"
#include "game/player/soldier/payer_camera.h"
#include "game/weapons/projectiles/raycast_bullet_handler.h"

namespace game {

using namespace engine;

namespace {

constexpr float lookFactor = 0.7f;
constexpr float sharpestPush = 15;  // Metres a second, in one step.

float speedOf(MoveState state) {
    if (state == MoveState::IDLE) return 0;
    return state == MoveState::RUN ? PlayerControllerMain::runningSpeed
                                   : PlayerControllerMain::walkingSpeed;
}

}  // namespace

// The clips must be registered before `onEnable` plays them. `AddWeapon1` fills the slot at
// `wIndex` and moves it on, so it has to go back to 0 before a slot is selected.
void PlayerControllerMain::onCreate() {
    object().send("SetupRenderer");
    object().name = "Player_TPS_FPS";
    body_ = object().require<Rigidbody>();
    registerClips();
    // Loops over a copy, since a handler that adds or removes a root would upset a loop over the
    // list itself.
    for (Object* root : std::vector(scene().roots())) root->broadcast("OnPlayerSpawn", &object());

    for (const WeaponKey& weapon : slotWeapons) AddWeapon1(weapon.type, weapon.id);
    wIndex = 0;
    SelectWeaponInSlot_TPV();
    PlayerCamera = scene().find<PayerCamera>();
}

// Being put away stops every clip, so they begin here.
void PlayerControllerMain::onEnable() {
    SelectWeaponInSlot_FPV();
    animateLegs();
    animateUpperBody();
}

void PlayerControllerMain::onStart() {
    refRayCastBulletHandler = object().get<RaycastBulletHandler>();
}

// The first-person models are not its children, and would show in another rig's view.
void PlayerControllerMain::onDisable() {
    // `wIndex` will not do here: it may already name a slot that has not been drawn yet.
    if (ObjectRef model = wSlots[heldSlot_].weaponGO_FPV) model->setActive(false);
}

void PlayerControllerMain::_changeWeapon(bool c) {
    canChange = c;
    if (c) wIndex = (wIndex + 1) % slotCount;
}

void PlayerControllerMain::changeTempWeapon(std::string_view name) {
    if (name != "gernade") return;
    wIndex = grenadeSlot;
    canChange = isTempWeapon = true;
}

// 3 gives slot 2; a number outside 1 to `slotCount` gives slot 0.
void PlayerControllerMain::ChangeWeaponWithIndex(int index) {
    canChange = true;
    wIndex = index >= 1 && index <= slotCount ? index - 1 : 0;
}

void PlayerControllerMain::_Mover(float dir, float velocity) {
    h = dir;
    v = velocity;
}

void PlayerControllerMain::onFrame() {
    mouseY = MouseLook->rotationY * lookFactor;
    lookAngle = isFirstPerson() ? mouseY : 0;
    if (canChange) changeWeapon();

    // Fetched only now, as `changeWeapon` may have moved `wIndex`.
    wSlot& slot = wSlots.at(wIndex);
    const float time = gameTime().stepTime();
    const bool ready = time > weaponChangeTime && time > weaponReloadTime && time >= slot.rateTime;
    // While the game stands still `deltaTime()` is 0, and a held trigger fires nothing.
    if (canShooting && ready && deltaTime() > 0) shoot(slot);
    if (canReload && time > weaponReloadTime) reload(slot);
    updateMotion();
}

void PlayerControllerMain::changeWeapon() {
    findSelectableSlot();
    heldSlot_ = wIndex;
    WType_current = selected().TypeOfWeapon;
    canChange = false;
    // Ends the wait for the old weapon's reload. At time 10 the new one can reload from the next
    // physics step, and shoot once 11.15 has passed.
    weaponReloadTime = gameTime().stepTime();
    weaponChangeTime = weaponReloadTime + changeLock;

    SelectWeaponInSlot_FPV();
    SelectWeaponInSlot_TPV();
    logInfo("wIndex : {}", wIndex);
    animateUpperBody();
}

// Goes on from the requested slot and wraps round: with slots 2 and 5 unlocked, a request for 3
// ends at 5. If no slot will do, the weapon in hand stays.
void PlayerControllerMain::findSelectableSlot() {
    for (int tried = 0; tried < slotCount; ++tried) {
        if (isSelectable(wIndex) || std::exchange(isTempWeapon, false)) return;
        wIndex = (wIndex + 1) % slotCount;
    }
    wIndex = heldSlot_;
}

void PlayerControllerMain::updateMotion() {
    motionState_current = directionOf(h, v);
    moveState_current =
        motionState_current == MotionDirection::IDLE ? MoveState::IDLE : MoveState::RUN;
    // Clips are faded only when the direction changes. The move state follows from the direction,
    // so it needs no test of its own.
    if (std::exchange(motionState_last, motionState_current) == motionState_current) return;
    animateLegs();
    animateUpperBody();
}

void PlayerControllerMain::onStep() {
    if ((h != 0 || v != 0) && !weaponAudioSourse->isPlaying()) {
        weaponAudioSourse->playOneShot(selected().walkSound);
    }
    // Without the clamp, input of (1, 1) would run at 5.7 metres a second instead of 4.
    const Vec3 targetVelocity = rotation() * clampLength({h, 0, v}, 1) * speedOf(moveState_current);
    const Vec3 change = glm::clamp(targetVelocity - body_->velocity(), -sharpestPush, sharpestPush);
    // Flattened, so that falling and jumping speeds are left alone.
    body_->addForce(flattened(change), ForceMode::velocityChange);
    body_->addForce(gravity * body_->mass);  // Twice the weight keeps him down on steps and slopes.
    // Keeps the legs in phase with the upper body. Both states are set by `onEnable`, which must
    // have run.
    MainBodyState_current->setNormalizedTime(UppreBodyState_current->normalizedTime());
}

void PlayerControllerMain::onLateFrame() {
    if (isFirstPerson()) bendSpine(lookAngle);
}

bool PlayerControllerMain::isFirstPerson() const {
    return PlayerCamera->viewId() == 0;
}

float PlayerControllerMain::ClampAngle(float angle, float min, float max) {
    return Utils1::ClampAngle(angle, min, max);
}

}  // namespace game
