/*
 * Gives vehicles and emplacements their level check, their timer cancelling and their aim at the
 * player's current rig. A subclass that overrides `onStart` has to call this one, and calls
 * `followLevel` in each frame before it acts.
 */
#include "game/enemies/machines/armed_machine.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/player/current_rig.h"

namespace game {

using namespace engine;

void ArmedMachine::onStart() {
    refGameSceneCont = hub().gameSceneController;
    startingHealth = health;  // One that was placed has had no spawn point to say so.
}

// Cancels by name, so a subclass's fire calls stop with the level only if they were registered
// under these two names.
void ArmedMachine::CancelInvokesScript() {
    cancelCalls(machineTimer);
    cancelCalls(rocketTimer);
}

bool ArmedMachine::followLevel() {
    if (input().devKeyHeld(Key::p) && !isDead) DoAttack();
    const GameSceneController& level = *refGameSceneCont;
    if (!gameOver && (level.isGameCompleted || level.isGameOver)) {
        gameOver = true;
        CancelInvokesScript();
    }
    return level.isFighting();
}

Object& ArmedMachine::GetCurrentPlayerTransform() {
    return *currentRig();
}

Quat ArmedMachine::rotationToPlayer() const {
    return lookRotation(GetCurrentPlayerTransform().position() - position());
}

}  // namespace game
