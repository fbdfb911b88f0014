/*
 * Drives an optional path follower, doing nothing when there is none.
 */
#include "game/player/player_movement_animation_controller.h"

namespace game {

void PlayerMovementAnimationController::setPath(engine::Path* p) {
    if (hMove) hMove->path = p;
    StartPathMove();
}

void PlayerMovementAnimationController::StartPathMove() {
    if (hMove && hMove->enabled()) hMove->startMove();
}

void PlayerMovementAnimationController::PausePathMove() {
    if (hMove && hMove->enabled()) hMove->pause();
}

void PlayerMovementAnimationController::StopPathMove() {
    if (!hMove) return;
    hMove->stop();
    hMove->speed = 0;
    // Disabling it makes the stop last, because StartPathMove and PausePathMove pass over a
    // disabled follower, even after setPath.
    hMove->setEnabled(false);
}

}  // namespace game
