/*
 * Runs a soldier through alternating phases of firing and of hiding or moving on. A phase is
 * opened by onFrame, through checkToFire, or by the path follower's reachedAtPoint when
 * isStopAndFire is set. Either one schedules fire and HideOrRun as delayed calls, and HideOrRun
 * closes the phase by choosing what the flags allow. The flags, current_status and fireTime carry
 * the state between phases, and takePost rewrites the flags when he settles for good. canDie
 * cancels whatever is still scheduled.
 */
#include "game/enemies/soldiers/enemy_behavior.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/enemies/soldiers/facing.h"
#include "game/level/game_scene_controller.h"
#include "game/player/current_rig.h"

namespace game {

using namespace engine;

namespace {

constexpr char walk[] = "canWalk";
constexpr char run[] = "canRun";
constexpr char shoot[] = "canFire";
constexpr char hide[] = "canHide";
constexpr char stand[] = "canStand";

/// A whole number from `least` to `most`.
float drawWhole(int least, int most) {
    // range excludes its upper bound, hence the + 1: drawWhole(3, 5) gives 3, 4 or 5.
    return static_cast<float>(chance().range(least, most + 1));
}

}  // namespace

void EnemyBehavior::onStart() {
    collider_ = object().require<BoxCollider>();
    originalCollSize = collider_->size();
    originalCollCenter = collider_->centre();
    anim = object().require<Animator>();
    follower_ = object().get<PathFollower>();
    current_status = EnemyStatus::Petrolling;
    // onFrame waits until more than 9 s have passed since fireTime, so the first phase can open
    // just over 1 s after the start.
    fireTime = now() - 8;
    timeLastHit = now();

    anim->setBool(walk, canMove);
    if (!canMove) {
        stopPath();
        logInfo("in it");
        anim->setBool(hide, true);
    }
    if (runningSoldier) {
        const auto level = hub().gameSceneController;
        const bool alerted = level && level->canAlert;
        // Replaces the walk flag set above: in an alerted level he runs from the start, otherwise
        // he walks.
        anim->setBool(walk, !alerted);
        anim->setBool(run, alerted);
        anim->setBool(stand, true);
    }
    object().setRotation(facingPlayer(object()));
}

void EnemyBehavior::onFrame() {
    // After the one frame in which noticeGameOver returns true, it returns false, and isInFight
    // alone decides whether he goes on.
    if (noticeGameOver() || !isInFight()) return;
    if (now() - fireTime > 9 && distanceToPlayer() < attackDistance) checkToFire();
}

bool EnemyBehavior::noticeGameOver() {
    const auto level = hub().gameSceneController;
    if (gameOver || !level || !level->isGameOver) return false;
    gameOver = true;
    lower({run, walk});
    pausePath();
    return true;
}

bool EnemyBehavior::isInFight() const {
    const auto level = hub().gameSceneController;
    return level && level->isFighting() && current_status != EnemyStatus::Die && currentRig();
}

// Uses the rig unchecked, so call it only after isInFight has returned true in the same pass, as
// both callers do.
float EnemyBehavior::distanceToPlayer() const {
    return distance(position(), currentRig()->position());
}

void EnemyBehavior::checkToFire() {
    if (isStopAndFire || enemyBehaviourCheck == EnemyBehaviorCheck::stopAndFireContinuous) return;
    collider_->setEnabled(true);
    beginPhase();
    pausePath();
    // crouch is reached only with canMove false, since takePost clears it as well, so only such a
    // soldier can have a lowered box to restore.
    if (!canMove) {
        collider_->setSize(originalCollSize);
        collider_->setCentre(originalCollCenter);
    }
    fireTime = now();
    if (selected_terroristType == TerroristType::type2) {
        callAfter("fire", 0.8f, &EnemyBehavior::fire);
        // The longest draw, 9 s, is no longer than the wait in onFrame, so HideOrRun is due before
        // the next phase can open.
        callAfter("HideOrRun", drawWhole(5, 9), &EnemyBehavior::HideOrRun);
    } else {
        callEvery("fire", 0.5f, 0.6f, &EnemyBehavior::fire);
        callAfter("HideOrRun", drawWhole(3, 5), &EnemyBehavior::HideOrRun);
    }
}

void EnemyBehavior::reachedAtPoint(int point) {
    // The follower reports the end of the path as one point past the last: with 5 waypoints,
    // numbered from 0, that is point 5. He has nowhere left to go, so his legs stop.
    if (follower_ && follower_->path && point == follower_->path->waypointCount()) {
        return lower({run, walk});
    }
    if (!isStopAndFire || noticeGameOver() || !isInFight()) return;
    if (std::ranges::count(stopPoint, point) == 0 || distanceToPlayer() > attackDistance) return;
    beginPhase();
    if (selected_terroristType == TerroristType::type2) {
        callAfter("fire", 0.7f, &EnemyBehavior::fire);
        callAfter("HideOrRun", 8, &EnemyBehavior::HideOrRun);
    } else {
        callEvery("fire", 0.5f, 0.8f, &EnemyBehavior::fire);
        callAfter("HideOrRun", drawWhole(5, 9), &EnemyBehavior::HideOrRun);
    }
}

void EnemyBehavior::beginPhase() {
    object().setRotation(facingPlayer(object()));
    lower({run, walk, shoot, hide});
    current_status = EnemyStatus::Shooting;
}

void EnemyBehavior::fire() {
    pausePath();
    anim->setBool(shoot, true);
    lower({walk});
    object().setRotation(facingPlayer(object()));
}

void EnemyBehavior::HideOrRun() {
    if (current_status == EnemyStatus::Die) return;
    // Repeated fire has no end of its own. Without this, the next call would raise the shoot flag
    // again while he hides or moves.
    cancelCalls("fire");
    current_status = EnemyStatus::Hide;
    lower({shoot, walk});
    if (!canMove) return crouch(0.85f, 0.5f);

    if (isWalkAndFireStop) {
        lower({run, stand});
        pausePath();
    } else if (fireAndStop) {
        takePost();
        crouch(0.96f, 0.51f);
    } else if (selected_terroristType == TerroristType::type2) {
        moveOn();
    } else {
        moveOnByCheck();
    }
}

void EnemyBehavior::moveOnByCheck() {
    if (enemyBehaviourCheck == EnemyBehaviorCheck::stopAndFireAndIdleHide) {
        takePost();
        crouch(0.86f, 0.51f);
        // Backdating by 5 s shortens the wait for the next phase from 9 s to 4 s. It can open from
        // onFrame because takePost has cleared isStopAndFire.
        fireTime = now() - 5;
        moveOn();
    } else if (enemyBehaviourCheck == EnemyBehaviorCheck::stopAndFireContinuous) {
        takePost();
        lower({run, hide});
        anim->setBool(shoot, true);
        fireTime = now() - 5;
        // This fire has no HideOrRun to end it. Both ways into a new phase are now closed,
        // checkToFire by the behaviour check and reachedAtPoint by the cleared isStopAndFire, so
        // it repeats until the calls are cancelled.
        callEvery("fire", 0.5f, 0.6f, &EnemyBehavior::fire);
    } else {
        moveOn();
    }
}

void EnemyBehavior::moveOn() {
    if (follower_) {
        follower_->resume();
        follower_->speed = drawWhole(4, 6);
        // Asked only after resume, so that the legs move only if the path really carries him.
        if (follower_->isMoving()) anim->setBool(runningSoldier ? run : walk, true);
    }
    if (cosmeticChance().range(0, 7) == 1) anim->setTrigger("forwardRole");
}

void EnemyBehavior::takePost() {
    stopPath();
    canMove = runningSoldier = isWalkAndFireStop = isStopAndFire = false;
}

void EnemyBehavior::crouch(float boxHeight, float boxCentre) {
    lower({run});
    anim->setBool(hide, true);
    // Height and centre are absolute values, while width and depth keep their original size, so
    // crouching twice does not shrink the box further.
    collider_->setSize({originalCollSize.x, boxHeight, originalCollSize.z});
    collider_->setCentre({originalCollCenter.x, boxCentre, originalCollCenter.z});
}

void EnemyBehavior::canDie() {
    // The exchange marks him dead and tests the old status in one step, so a second call neither
    // counts the kill again nor restarts the fall.
    if (std::exchange(current_status, EnemyStatus::Die) == EnemyStatus::Die) return;
    cancelCalls();
    collider_->setEnabled(false);
    if (const auto level = hub().gameSceneController) {
        level->IncrementEnemiesCountWithTypeNew(EnemyKillType::soldier, KillShot::body);
    }
    stopPath();
    lower({run, shoot, walk, hide});
    anim->setTrigger(fmt::format("Die{}", cosmeticChance().range(1, 5)));
    destroy(object(), 4);
}

void EnemyBehavior::Hit() {
    if (now() - timeLastHit <= 1.5f) return;
    anim->setTrigger("Hit");
    timeLastHit = now();
}

void EnemyBehavior::lower(std::initializer_list<const char*> parameters) {
    for (const char* parameter : parameters) anim->setBool(parameter, false);
}

// Holds his place on the path so that moveOn can resume it, whereas stopPath also disables the
// follower and is meant for a soldier who stays put or dies.
void EnemyBehavior::pausePath() {
    if (!follower_) return;
    follower_->pause();
    follower_->speed = 0;
}

void EnemyBehavior::stopPath() {
    if (!follower_) return;
    follower_->stop();
    follower_->speed = 0;
    follower_->setEnabled(false);
}

}  // namespace game
