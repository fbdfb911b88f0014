/*
 * Holds both kinds of attack, each driven from `onFrame`. Against the player, an alerted animal
 * closes in on `playerPos`, stops within `attackDistance` and bites at intervals. A hunter picks a
 * prey, chases it, seizes it, and kills it once `attackTime` has passed. `lastAttackTime` serves
 * both: it spaces the bites, and it sets the rest between hunts.
 */
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/player/current_rig.h"

namespace game {

using namespace engine;

namespace {

constexpr float biteDamage = 22;
constexpr float biteInterval = 3.5f;  // Seconds, like the next three.
constexpr float selfAlertAfter = 14;
constexpr float huntRest = 13;
constexpr float searchInterval = 0.5f;
constexpr float selfAlertRange = 140;  // Metres, like the next four.
constexpr float bothAttackingDistance = 17;
constexpr float huntRadius = 180;
constexpr float seizeDistance = 9;
constexpr float escapeDistance = 10;
constexpr float chaseSpurt = 3;  // Metres a second, on top of its run.

}  // namespace

void AnimalController::GetPlayerPos() {
    if (const Object* rig = currentRig()) {
        // One offset serves both axes: -2.5 shifts x and z by -2.5 each. With no rig the last
        // position stands.
        playerPos = rig->position() + Vec3{randomRange, 0, randomRange};
    }
}

float AnimalController::attackDistance() const {
    return canFollowAnimal ? bothAttackingDistance : refModelMeta.stopAtDistanceToPlayer;
}

bool AnimalController::CheckForAlert() {
    // After 14 s without a bite, an attacker within 140 m alerts itself. No timer is started for
    // this alert.
    if (now() - lastAttackTime > selfAlertAfter &&
        distance(position(), playerPos) < selfAlertRange) {
        isAlerted = true;
    }
    return isAlerted;
}

void AnimalController::closeInOnPlayer() {
    // Even with no need to chase, or it would turn to flee and attack anew in every frame.
    isfollowingPlayer = true;
    if (distance(position(), playerPos) >= attackDistance()) {
        // Only a change of state restarts the gait, while the destination is renewed in each frame
        // because `playerPos` moves.
        if (animalState != State::running) setOff(State::running, refModelMeta.runSpeed);
        return headFor(playerPos);
    }
    if (animalState != State::attacking) {
        SetAttackingState();
        playOneOf(attackSound);
    }
    facePlayer();
}

void AnimalController::bite() {
    // The first bite, too, waits until 3.5 s after the level's start, since that sets
    // `lastAttackTime`.
    if (animalState != State::attacking || now() - lastAttackTime <= biteInterval) return;
    attackOnPlayerDetected();
    lastAttackTime = now();
    playOneOf(attackSound);
    facePlayer();
}

void AnimalController::attackOnPlayerDetected() {
    hub().gameSceneController->SetPlayersHealth(biteDamage);
}

void AnimalController::facePlayer() {
    const Vec3 way = normalized(flattened(playerPos - position()));
    // Standing right at `playerPos` gives no direction, so the animal keeps the one it has.
    if (way != Vec3{}) object().setForward(way);
}

void AnimalController::hunt() {
    if (now() - lastAttackTime <= huntRest) return;
    if (!isOtherAnimalPointed) GetTargetAnimal();
    if (!isOtherAnimalPointed) return;
    // The player or another hunter got there first.
    if (!targetAnimal || targetAnimal->isDead()) return dropTarget();

    if (animalState != State::attacking) return chasePrey();
    if (now() - animalDetectTime > refModelMeta.attackTime) return ResumeAfterkilling();
    // Seizing takes less than 9 m and losing the prey more than 10 m, so a distance near either
    // limit does not make the hunter switch back and forth.
    if (distance(position(), targetAnimal->position()) > escapeDistance) chasePrey();
}

void AnimalController::GetTargetAnimal() {
    if (!isBeast() || now() < nextSearchTime_) return;
    // Set before the search, so even one that finds nothing is followed by a 0.5 s pause; each
    // goes through all animals in the scene.
    nextSearchTime_ = now() + searchInterval;
    for (AnimalController* other : scene().findAll<AnimalController>()) {
        // Its own kind, other beasts and the dead are no prey. The first match within 180 m is
        // taken, which need not be the nearest.
        if (other->animalID == animalID || other->isBeast() || other->isDead()) continue;
        if (distance(position(), other->position()) >= huntRadius) continue;
        isOtherAnimalPointed = true;
        targetAnimal = other;
        other->Alerted();
        // Paired with `AnimalInSafe`, which comes from `dropTarget`, or from `MakeDead` if the
        // hunter dies first.
        hub().gameSceneController->AnimalPointed();
        return;
    }
}

void AnimalController::chasePrey() {
    if (animalState != State::followingAnimal) {
        setOff(State::followingAnimal, refModelMeta.runSpeed + chaseSpurt);
        // Despite the name it covers prey as well: it keeps `roam` from steering the hunter
        // elsewhere.
        isfollowingPlayer = true;
    }
    headFor(targetAnimal->position());
    if (distance(position(), DestinationPos) >= seizeDistance) return;
    SetAttackingState();
    animalDetectTime = now();
    targetAnimal->animalTargetted();
}

void AnimalController::animalTargetted() {
    isAlerted = false;
    SetIdle();
    // From now on `Alerted` no longer makes it flee and `onFrame` leaves it idle, so it waits for
    // the kill.
    thisAnimalPointed = true;
}

void AnimalController::ResumeAfterkilling() {
    // Must come before `dropTarget`, which clears `targetAnimal`.
    targetAnimal->MakeDead(true, KillShot::body);
    dropTarget();
}

void AnimalController::dropTarget() {
    isfollowingPlayer = isOtherAnimalPointed = false;
    lastAttackTime = now();
    targetAnimal = nullptr;
    hub().gameSceneController->AnimalInSafe();
    SetIdle();
}

}  // namespace game
