/*
 * Moves a soldier along his path and decides what he does between fire phases. onFrame opens
 * phases through checkToFire once he is alerted, and the path follower opens them through
 * reachedAtPoint at his stop points. Each phase that can fire schedules HideOrRun, which hides
 * him, sends him on or turns his behaviour into a standing one. Movement has two kinds of stop:
 * halt pauses the path so that runOn can resume it, while stopPath ends it. Turns are only
 * requested by facePlayer and carried out by matchMovement over the following frames.
 */
#include "game/enemies/soldiers/enemy_soldier.h"

#include <algorithm>

#include "engine/nav/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/enemies/soldiers/enemy_animation_controller.h"
#include "game/enemies/soldiers/facing.h"
#include "game/level/enemy_meta.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float walkingPace = 1;  // Metres a second.
constexpr float turnSpeed = 540;  // Degrees a second.

/// Every other time, he calls out as he breaks cover.
void rollVoices() {
    if (!cosmeticChance().chance(0.5f)) return;
    // Of the three equally likely draws, 0 plays voice 6, 1 plays voice 5 and then 6, and 2 plays
    // voice 9.
    const int call = cosmeticChance().range(0, 3);
    if (call == 1) hub().soundController->playVoice(5);
    hub().soundController->playVoice(call == 2 ? 9 : 6);
}

}  // namespace

EnemySoldier::EnemySoldier() {
    // These names are the messages he answers to, so they must match the senders letter by letter,
    // odd spellings included.
    handle("reachedAtPoint", &EnemySoldier::reachedAtPoint);
    handle("gotHitAtBase", &EnemySoldier::gotHitAtBase);
    handle("DiedAtBase", &EnemySoldier::canDie);
    handle("ThrowGernade", &EnemySoldier::ThrowGernade);
}

void EnemySoldier::onCreate() {
    enemyMovement = object().require<PathFollower>();
    enemyMovement->speed = 2;
    enemyAnimator = object().require<EnemyAnimationController>();
    collider = object().require<BoxCollider>();
    originalCollSize = collider->size();
    originalCollCenter = collider->centre();
}

void EnemySoldier::setInitials(const EnemyMeta& meta, int pathIndexRef) {
    setModelFromSpawnPoint(meta);
    stopPoint = meta.stopPoint;
    pathIndex = pathIndexRef;
    enemyMovement->speed = speed;
    // A soldier with a spawn slot counts as alerted already, so onFrame goes straight to timing
    // his fire phases.
    if (pathIndexRef != -1) onceAlerted = true;
}

void EnemySoldier::onEnable() {
    EventManager::gameRetried().add(*this, &EnemySoldier::GameRetried);
    EventManager::bulletFiredAlert().add(*this, &EnemySoldier::Alerted);
}

// Mirrors onEnable, so that a disabled soldier is no longer called by either event.
void EnemySoldier::onDisable() {
    EventManager::gameRetried().remove(*this, &EnemySoldier::GameRetried);
    EventManager::bulletFiredAlert().remove(*this, &EnemySoldier::Alerted);
}

void EnemySoldier::onStart() {
    refGameSceneCont = hub().gameSceneController;
    // Backdating by 4 s brings the first phase forward: with a delayTime of 6 it can open just
    // over 2 s after the start.
    fireTime = now() - 4;
    startTime = now();
    if (isDead) return;
    if (isStanding()) {
        stopPath();
    } else if (refGameSceneCont && refGameSceneCont->canAlert) {
        enemyAnimator->StopWalking();
        StartRunning();
    }
    // Until an intro is over, the player is not yet at the start.
    const bool inIntro =
        refGameSceneCont && refGameSceneCont->isIntroNeeded && !refGameSceneCont->isGameStarted;
    if (!inIntro) object().setRotation(facingPlayer(object()));
    standUpright();
}

void EnemySoldier::onFrame() {
    if (isDead) return;
    matchMovement();
    if (!refGameSceneCont) return;
    if (refGameSceneCont->isGameOver) gameOver = true;
    if (!refGameSceneCont->isFighting()) return;

    if (onceAlerted) {
        if (now() - fireTime > delayTime) checkToFire();
    } else if (now() > alertTime) {
        changeWalkTorunning();
        onceAlerted = true;
    }
}

void EnemySoldier::matchMovement() {
    // A moving path steers him, so a turn still pending is dropped rather than resumed at the next
    // stop.
    if (enemyMovement->isMoving()) return turningTo_.reset();
    enemyAnimator->StopWalking();
    enemyAnimator->StopRunning();
    if (!turningTo_) return;
    // Scaling by the frame time keeps the turn at 540 degrees a second: at 60 frames a second that
    // is 9 degrees a frame, and a half turn takes a third of a second.
    object().setRotation(rotateTowards(rotation(), *turningTo_, turnSpeed * deltaTime()));
    if (angleBetween(rotation(), *turningTo_) < 0.5f) turningTo_.reset();
}

void EnemySoldier::Alerted() {
    if (isDead) return;
    alertTime = now();
    changeWalkTorunning();
}

void EnemySoldier::GameRetried() {
    gameOver = false;
    // Replays the arrival at his last waypoint, which opens a new phase only if that waypoint is
    // one of his stop points.
    if (enemyBehaviour == Behaviour::stopAndFireContinuous) return reachedAtPoint(lastPoint);
    HideOrRun();
}

void EnemySoldier::gotHitAtBase() {
    enemyAnimator->PlayHit();
}

void EnemySoldier::StartWalking() {
    if (isStanding() || isDead) return;
    enemyState = State::walking;
    enemyAnimator->StartWalking();
    setOff(walkingPace);
}

void EnemySoldier::StartRunning() {
    enemyState = State::running;
    enemyAnimator->StartRunning();
    setOff(speed);
}

void EnemySoldier::changeWalkTorunning() {
    using enum Behaviour;
    // Only these three behaviours follow a path. HideOrRun replaces two of them once he has
    // settled, after which an alert no longer moves him.
    if (enemyBehaviour != moveAndHide && enemyBehaviour != moveFireMove &&
        enemyBehaviour != stopAndFireContinuous) {
        return;
    }
    enemyAnimator->StopWalking();
    // One who arrived in a level that was still quiet has been waiting at his spawn point.
    if (hasSetOff_) return runOn();
    StartRunning();
}

void EnemySoldier::setOff(float pace) {
    hasSetOff_ = true;
    enemyMovement->startMove();
    enemyMovement->speed = pace;
    standUpright();
}

void EnemySoldier::runOn() {
    enemyState = State::running;
    enemyAnimator->StartRunning();
    enemyMovement->resume();
    enemyMovement->speed = speed;
    standUpright();
}

void EnemySoldier::stopPath() {
    enemyMovement->stop();
    enemyMovement->speed = 0;
    enemyMovement->setEnabled(false);
}

void EnemySoldier::halt() {
    enemyMovement->pause();
    enemyAnimator->StopWalking();
    enemyAnimator->StopRunning();
}

void EnemySoldier::reachedAtPoint(int point) {
    // The follower reports the end of the path as one more point.
    if (enemyMovement->path && point == enemyMovement->path->waypointCount()) return;
    // Recorded before the checks below, so that GameRetried knows his last waypoint even if he did
    // not stop there.
    lastPoint = point;
    if (!refGameSceneCont || isStanding() || std::ranges::count(stopPoint, point) == 0) return;
    // Before the alert or the start of the game he walks on past his stop points.
    if (!refGameSceneCont->canAlert || !refGameSceneCont->isGameStarted) return;

    halt();
    if (refGameSceneCont->isGameOver) gameOver = true;
    if (!isDead && refGameSceneCont->isPlaying()) beginPhaseAtStop();
}

void EnemySoldier::HideOrRun() {
    if (isDead) return;
    // Ends repeated fire, which would otherwise go on while he hides or runs.
    cancelCalls("fire");
    enemyState = State::hiding;
    enemyAnimator->StopWalking();
    switch (enemyBehaviour) {
        case Behaviour::moveAndHide:
            // He has reached his cover: from now on he is an idle soldier without a path, and the
            // fall through into the next case makes him hide at once.
            behaviourId = 1;
            enemyBehaviour = Behaviour::idle;
            stopPath();
            [[fallthrough]];
        case Behaviour::idle:
            enemyAnimator->PlayHideAnimation();
            ReduceHideCollider();
            break;
        case Behaviour::idleAndContinuousFire:
            restoreCollider();
            if (cosmeticChance().range(0, 3) == 0) enemyAnimator->PlayReloadAnimation();
            break;
        case Behaviour::moveFireMove:
            runOn();
            rollVoices();
            break;
        case Behaviour::stopAndFireContinuous:
            stopPath();
            // His running days end with his first phase. The next HideOrRun takes the case above,
            // which leaves him upright and reloads one time in three.
            enemyBehaviour = Behaviour::idleAndContinuousFire;
            enemyState = State::idle;
            break;
        default:
            break;
    }
}

void EnemySoldier::ReduceHideCollider() {
    // Divides the original box, not the current one, so repeated calls do not shrink it further. A
    // box 1.8 high with its centre at 0.9 becomes 1.5 high with its centre at 0.5.
    collider->setSize(originalCollSize / Vec3{1, 1.2f, 1});
    collider->setCentre(originalCollCenter / Vec3{1, 1.8f, 1});
}

void EnemySoldier::restoreCollider() {
    collider->setSize(originalCollSize);
    collider->setCentre(originalCollCenter);
}

void EnemySoldier::facePlayer() {
    // Only sets the goal. The path must be halted too, or matchMovement discards it.
    turningTo_ = facingPlayer(object());
}

void EnemySoldier::standUpright() {
    // Keeps his heading but clears any tilt, such as a sloping path could leave.
    object().setLocalEuler({0, object().localEuler().y, 0});
}

}  // namespace game
