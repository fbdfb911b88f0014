/*
 * Runs an enemy vehicle from its spawn values to its wreck. It follows a path until a listed
 * waypoint halts it and turns its hull on the player; once the level is being fought, each frame
 * aims the gun, and the first such frame also starts the fire timer. Messages from the base class
 * drive its damage effects and its death, and a retried game resets the attack so that it starts
 * again.
 */
#include "game/enemies/machines/destruction_vehicle.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/core/constants.h"
#include "game/core/event_manager.h"
#include "game/enemies/machines/weapon_slots.h"
#include "game/level/enemy_meta.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr int lastVehicleBehaviour = 6;
constexpr float hullTurn = 0.04f;  // The share of the way to the player, in each frame.
constexpr float aimOffset = 2;     // Degrees to the right.
constexpr Vec3 deathForce{1000, 660, 450};
constexpr Vec3 deathTorque{1000, 600, 8890};

void show(const Ref<Object>& effect, bool shown) {
    if (effect) effect->setActive(shown);
}

}  // namespace

DestructionVehicle::DestructionVehicle() {
    handle("reachedAtPoint", &DestructionVehicle::reachedAtPoint);
    handle("gotHitAtBase", &DestructionVehicle::gotHitAtBase);
    handle("DiedAtBase", &DestructionVehicle::DiedAtBase);
}

void DestructionVehicle::onCreate() {
    ArmedMachine::onCreate();
    enemyMovement = object().get<PathFollower>();
}

void DestructionVehicle::onEnable() {
    EventManager::gameRetried().add(*this, &DestructionVehicle::GameRetried);
}

void DestructionVehicle::onDisable() {
    EventManager::gameRetried().remove(*this, &DestructionVehicle::GameRetried);
}

void DestructionVehicle::setInitials(const EnemyMeta& meta, int pathIndexRef) {
    setModelFromSpawnPoint(meta);
    // Ids 7 and 8, firing and hiding to a side, become `idle` for a vehicle; `behaviourId` keeps
    // its number.
    if (behaviourId > lastVehicleBehaviour) enemyBehaviour = Behaviour::idle;
    stopPoint = meta.stopPoint;
    pathIndex = pathIndexRef;
    if (enemyMovement) enemyMovement->speed = speed;
}

void DestructionVehicle::onStart() {
    // Has to come first: it fetches the level controller that is read below.
    ArmedMachine::onStart();
    if (enemyBehaviour == Behaviour::moveAndHide ||
        enemyBehaviour == Behaviour::stopAndFireContinuous) {
        drive();
        // The path has been started but is held until the alert; `StartMoving` sets it going
        // again.
        if (enemyMovement && !refGameSceneCont->canAlert) enemyMovement->pause();
    } else {
        halt();
    }
    for (const Ref<Object>& effect : {leftEffect, rightEffect, centerEffect}) show(effect, false);
}

void DestructionVehicle::drive() {
    if (enemyMovement) enemyMovement->startMove();
}

void DestructionVehicle::halt() {
    if (enemyMovement) enemyMovement->pause();
    lookPlayer = true;
}

void DestructionVehicle::StartMoving() {
    if (isStanding() || isDead) return;
    enemyState = State::walking;
    drive();
    // Keeps the heading and levels the hull: local angles of (10, 90, 5) become (0, 90, 0).
    object().setLocalEuler(object().localEuler() * axis::up);
    auto* motor = object().get<AudioSource>();
    if (motor && Constants::isSoundOn()) motor->play();
}

void DestructionVehicle::reachedAtPoint(int point) {
    if (!refGameSceneCont || isStanding()) return;
    if (enemyBehaviour == Behaviour::moving || isDead || !refGameSceneCont->isPlaying()) return;
    // With the default stops 2 and 4, waypoint 1 is passed by and waypoint 2 halts it.
    if (!std::ranges::count(stopPoint, point)) return;

    halt();
    enemyState = State::idle;
    // Once `idle`, it counts as standing, so later calls of `StartMoving` and later waypoints are
    // ignored.
    if (enemyBehaviour == Behaviour::moveFireMove || enemyBehaviour == Behaviour::moveAndHide) {
        enemyBehaviour = Behaviour::idle;
        behaviourId = 1;
    }
}

void DestructionVehicle::onFrame() {
    // A share of the remaining angle: from 90 degrees off it turns 3.6 in the first frame and
    // about 3.5 in the next.
    if (lookPlayer) object().setRotation(slerp(rotation(), rotationToPlayer(), hullTurn));
    if (!followLevel() || isDead) return;
    // `findTarget` sets `canFind`, so the timer is started in one frame only, until `GameRetried`
    // clears the flag.
    if (!canFind) DoAttack();
    findTarget();
}

void DestructionVehicle::findTarget() {
    canFind = true;
    aimNozzle();
}

void DestructionVehicle::aimNozzle() {
    nozzle->lookAt(GetCurrentPlayerTransform().position());
    const Vec3 angles = nozzle->eulerAngles();
    // A tank's gun has its z axis up, so `lookAt` supplies only its heading and the pitch is
    // fixed; the others keep the pitch towards the player.
    const float pitch = selectedType == enemyType::tank ? -90 : angles.x;
    nozzle->setEulerAngles({pitch, angles.y + aimOffset, 0});
}

void DestructionVehicle::DoAttack() {
    // The first shot comes after `delayTime` seconds, then five follow in each second.
    callEvery(machineTimer, delayTime, 0.2f, &DestructionVehicle::shootViaMachine);
}

void DestructionVehicle::shootViaMachine() {
    // Out of range the shot is skipped but the timer runs on, so firing resumes as soon as the
    // player is near enough.
    if (distance(position(), GetCurrentPlayerTransform().position()) > fireRange) return;
    object().require<TankWeaponController>().machineFire();
}

void DestructionVehicle::shootViaRocket() {
    object().require<TankWeaponController>().tankRocket();
}

void DestructionVehicle::GameRetried() {
    // The old timer goes before `canFind` is cleared, since the next frame of fighting starts a
    // new one.
    CancelInvokesScript();
    gameOver = false;
    canFind = false;  // The attack begins anew.
}

void DestructionVehicle::gotHitAtBase() {
    if (selectedType == enemyType::humvee) return;
    // A hit that leaves 250 shows the centre effect and one that leaves 200 the side ones; a drop
    // from 310 to 190 skips the centre.
    if (health >= 220 && health < 300) show(centerEffect, true);
    if (health <= 200) {
        show(leftEffect, true);
        show(rightEffect, true);
    }
}

void DestructionVehicle::DiedAtBase() {
    // The path has to let go before physics takes the wreck over.
    if (enemyMovement) enemyMovement->stop();
    Rigidbody& body = object().require<Rigidbody>();
    body.useGravity = true;
    // A kinematic body ignores forces, so this has to precede the push and the spin below.
    body.setKinematic(false);
    body.addRelativeForce(deathForce);
    body.addRelativeTorque(deathTorque);
    destroy(object(), wreckTime);
    CancelInvokesScript();
    hub().gameSceneController->IncrementEnemiesCountWithTypeNew(EnemyKillType::vehicle,
                                                                KillShot::body);
}

}  // namespace game
