/*
 * Turns requests for a movement into the animator's flags and triggers. Walk, Run and Attack are
 * flags that hold until cleared, so the methods that start a movement first clear others; Hit and
 * Die are triggers.
 */
#include "game/enemies/animals/animal_animation_controller.h"

#include "engine/anim/animator.h"
#include "engine/scene/chance.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void AnimalAnimationController::onCreate() {
    if (!runTimeAnimators.empty()) animator().setMachine(cosmeticChance().pick(runTimeAnimators));
}

// "Eat" is not cleared here and stays set until `StopEat`.
void AnimalAnimationController::PlayIdle() {
    StopRunning();
    StopWalk();
    StopAttackAnim();
}

void AnimalAnimationController::PlayWalk() {
    // Must follow `PlayIdle`, which would clear the flag again.
    PlayIdle();
    set("Walk", true);
}

void AnimalAnimationController::PlayRunning() {
    PlayIdle();
    set("Run", true);
}

void AnimalAnimationController::PlayAttackAnim() {
    // "Walk" keeps its value here, unlike in the two methods above.
    StopRunning();
    set("Attack", true);
}

void AnimalAnimationController::PlayHitAnim() {
    animator().setTrigger("Hit");
}

void AnimalAnimationController::PlayDieAnim() {
    animator().setTrigger("Die");
    logInfo("Aya to hy");
}

Animator& AnimalAnimationController::animator() const {
    return object().require<Animator>();
}

void AnimalAnimationController::set(std::string_view parameter, bool value) {
    animator().setBool(parameter, value);
}

}  // namespace game
