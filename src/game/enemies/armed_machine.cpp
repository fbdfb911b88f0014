/*
 * Supplies what armed machines share: a check for each frame that stops the fire timers once the
 * level has ended, and the rotation that faces the current player. `onStart` has to come first,
 * because `followLevel` dereferences the controller that it fetches.
 */
#include "game/enemies/armed_machine.h"

#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

void ArmedMachine::onStart() {
    refGameSceneCont = hub().gameSceneController;
}

void ArmedMachine::CancelInvokesScript() {
    cancelCalls(machineTimer);
    cancelCalls(rocketTimer);
}

bool ArmedMachine::followLevel() {
    if (input().devKeyHeld(Key::p) && !isDead) DoAttack();
    const GameSceneController& level = *refGameSceneCont;
    // `gameOver` latches, so the timers are cancelled once for an ending and not again in each
    // later frame.
    if (!gameOver && (level.isGameCompleted || level.isGameOver)) {
        gameOver = true;
        CancelInvokesScript();
    }
    return level.canAlert && level.isPlaying();
}

Object& ArmedMachine::GetCurrentPlayerTransform() {
    return hub().refAllController->getCurrentController().object();
}

Quat ArmedMachine::rotationToPlayer() const {
    return lookRotation(GetCurrentPlayerTransform().position() - position());
}

}  // namespace game
