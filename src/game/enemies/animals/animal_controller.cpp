/*
 * Runs an animal's frame: it roams or flees unless it is busy, then goes for the player or for
 * prey if its flags allow. Level events set the flags that `onFrame` reads, and nothing moves
 * before the game has started. Roaming goes from a walk to a rest and back, and an alert turns it
 * into one run after another. The movement helpers change the state, the agent and the animation
 * together, so the three stay in step.
 */
#include "game/enemies/animals/animal_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"
#include "game/core/event_manager.h"
#include "game/enemies/animals/animal_animation_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float arrivalDistance = 5;  // Metres, like the next two.
constexpr float roamingRange = 200;
constexpr float shortestLeg = 30;
constexpr int pointAttempts = 10;
constexpr float continueRespite = 5;  // Seconds.
constexpr float alertHeadStart = 7;   // Seconds by which an alert ages the current leg.

}  // namespace

AnimalController* AnimalController::of(Object& part) {
    return part.root().get<AnimalController>();
}

void AnimalController::onEnable() {
    agent = object().require<NavAgent>();
    animationCtrl = object().require<AnimalAnimationController>();
    EventManager::gameStarted().add(*this, &AnimalController::GameStarted);
    EventManager::gameOver().add(*this, &AnimalController::GameOver);
    EventManager::gameRetried().add(*this, &AnimalController::GameRetried);
    EventManager::bulletFiredAlert().add(*this, &AnimalController::Alerted);
}

// Mirrors `onEnable`: each handler added there must be removed here, or events would still reach a
// disabled animal.
void AnimalController::onDisable() {
    EventManager::gameStarted().remove(*this, &AnimalController::GameStarted);
    EventManager::gameOver().remove(*this, &AnimalController::GameOver);
    EventManager::gameRetried().remove(*this, &AnimalController::GameRetried);
    EventManager::bulletFiredAlert().remove(*this, &AnimalController::Alerted);
}

void AnimalController::onStart() {
    CommonAnimalModel::onStart();
    if (hasKnownBehaviour()) PlayWalk();
    lastAttackTime = positionChangeTime = now();
    GetPlayerPos();
    callEvery("GetPlayerPos", 0, 3, &AnimalController::GetPlayerPos);
    randomRange = chance().range(-4.0f, 4.0f);
    // Whole-number ranges leave out their upper end, so it rests for 3 to 6 s and allows 6 to 8 s
    // for a leg.
    stayTime = static_cast<float>(chance().range(3, 7));
    positionChangeTimeConstant = static_cast<float>(chance().range(6, 9));

    // One that comes with a later location has missed the level's events.
    if (const auto level = hub().gameSceneController; level && level->isGameStarted) {
        isGameStarted = true;
        isGameOver = level->isGameOver;
    }
}

void AnimalController::GameStarted() {
    isGameStarted = true;
    // Bites, hunts and self-alerts are timed from here, so none comes in the first moments of a
    // level.
    lastAttackTime = now();
}

void AnimalController::GameRetried() {
    isGameOver = false;
    isGameStarted = true;
    // Puts the next attack off: after a bite at 100 s the next could come after 103.5 s, but a
    // retry moves that to 108.5 s.
    lastAttackTime += continueRespite;
}

void AnimalController::Alerted() {
    if (!thisAnimalPointed) {
        isAlerted = true;
        // This matters to an animal already running: with at most 8 s allowed for a leg, one aged
        // by 7 s ends within about a second, and a new one begins.
        positionChangeTime = now() - alertHeadStart;
    }
    // Without this, the timer of an earlier alert would end the new one too soon.
    cancelCalls("cancelAlert");
    callAfter("cancelAlert", static_cast<float>(chance().range(8, 10)),
              &AnimalController::cancelAlert);
}

void AnimalController::cancelAlert() {
    if (!thisAnimalPointed && !isOtherAnimalPointed) isAlerted = false;
}

void AnimalController::onFrame() {
    if (isDead() || isGameOver || !isGameStarted) return;
    if (!isfollowingPlayer) {
        // A seized animal stops here for good, as nothing clears the flag.
        if (thisAnimalPointed) return;
        roam();
    }
    // An animal with both flags goes for the player only; the hunt is never reached.
    if (canFollowPlayer) {
        if (CheckForAlert()) closeInOnPlayer();
        bite();
    } else if (canFollowAnimal) {
        hunt();
    }
}

void AnimalController::roam() {
    using enum State;
    if (isAlerted) {
        if (animalState != running || hasFinishedLeg()) roamOn(running);
    } else if (animalState == walking || animalState == running) {
        // A runner whose alert has ended finishes its leg before it rests.
        if (!hasFinishedLeg()) return;
        SetIdle();
        lastStayTime = now();
        if (!idleSound.empty() && Constants::isSoundOn()) {
            object().require<AudioSource>().playOneShot(idleSound.front());
        }
    } else if (animalState == idle && now() - lastStayTime > stayTime) {
        // Set before `roamOn`, which may find no point. The old leg then counts as finished, and
        // the animal rests again instead of searching in every frame.
        animalState = walking;
        roamOn(walking);
    }
}

bool AnimalController::hasFinishedLeg() const {
    // The time limit frees an animal whose destination cannot be reached.
    return distance(position(), DestinationPos) <= arrivalDistance ||
           now() - positionChangeTime > positionChangeTimeConstant;
}

void AnimalController::roamOn(State gait) {
    const auto point = RandomPoint(position(), roamingRange);
    // State and destination stay as they were, so a fleeing animal tries again in a later frame.
    if (!point) return;
    // Comes before the path calls because it enables the agent, which `SetIdle` had switched off.
    setOff(gait, gait == State::walking ? refModelMeta.walkSpeed : refModelMeta.runSpeed);
    agent->resetPath();
    headFor(*point);
    positionChangeTime = now();
}

std::optional<Vec3> AnimalController::RandomPoint(Vec3 center, float range) const {
    for (int attempt = 0; attempt < pointAttempts; ++attempt) {
        auto point = sampleNavPosition(center + chance().insideUnitSphere() * range, range);
        // Refuses points 30 m away or nearer; after ten failed attempts the caller gets nothing.
        if (point && distance(*point, position()) > shortestLeg) return point;
    }
    return {};
}

void AnimalController::setOff(State gait, float speed) {
    animalState = gait;
    agent->setEnabled(true);
    agent->speed = speed;
    if (gait == State::walking) {
        animationCtrl->PlayWalk();
    } else {
        animationCtrl->PlayRunning();
    }
}

void AnimalController::headFor(Vec3 point) {
    DestinationPos = point;
    agent->setDestination(point);
}

void AnimalController::PlayWalk() {
    setOff(State::walking, refModelMeta.walkSpeed);
    headFor(DestinationPos);
}

void AnimalController::SetIdle() {
    animalState = State::idle;
    stopNavMeshAgent();
    animationCtrl->PlayIdle();
}

void AnimalController::SetAttackingState() {
    animalState = State::attacking;
    stopNavMeshAgent();
    animationCtrl->PlayAttackAnim();
}

void AnimalController::stopNavMeshAgent() {
    agent->speed = 0;
    // The agent stays off until `setOff` enables it and gives it a speed again.
    agent->setEnabled(false);
}

}  // namespace game
