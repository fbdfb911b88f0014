/*
 * Turns a soldier's actions into Animator parameters. Walking, running and hiding are bools that
 * hold until their Stop call, while the other clips are one-shot triggers. Firing, attacking and
 * dying lower the walk flag first, so that it does not outlast the clip.
 */
#include "game/enemies/soldiers/enemy_animation_controller.h"

#include "engine/anim/animator.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void EnemyAnimationController::onCreate() {
    animator = object().require<Animator>();
    hitLastTime = now();
}

void EnemyAnimationController::StartWalking() {
    animator->setBool("Walk", true);
}

void EnemyAnimationController::StopWalking() {
    animator->setBool("Walk", false);
}

void EnemyAnimationController::StartRunning() {
    animator->setBool("canRun", true);
}

void EnemyAnimationController::StopRunning() {
    animator->setBool("canRun", false);
}

void EnemyAnimationController::PlayHideAnimation() {
    animator->setBool("canHide", true);
}

void EnemyAnimationController::StopHideAnimation() {
    animator->setBool("canHide", false);
}

void EnemyAnimationController::PlayReloadAnimation() {
    animator->setTrigger("Reload");
}

void EnemyAnimationController::PlayForwardRole() {
    animator->setTrigger("forwardRole");
}

void EnemyAnimationController::PlayHit() {
    // The time is first set in onCreate, so a hit within 1.2 s of that plays nothing. A refused
    // hit leaves the time alone and does not prolong the wait.
    if (now() - hitLastTime <= 1.2f) return;
    animator->setTrigger("Hit");
    hitLastTime = now();
}

void EnemyAnimationController::PlayFireAnimation() {
    StopWalking();
    animator->setTrigger("Fire");
}

void EnemyAnimationController::PlayAttackAnimation() {
    StopWalking();
    animator->setTrigger("AttackP");
}

void EnemyAnimationController::PlayDieAnimation() {
    StopHideAnimation();
    StopWalking();
    // The upper bound is excluded, so this sets one of Die1 to Die4.
    animator->setTrigger(fmt::format("Die{}", cosmeticChance().range(1, 5)));
}

}  // namespace game
