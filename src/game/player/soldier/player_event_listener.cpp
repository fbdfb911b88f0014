/*
 * Hands the soldier's body over to a path follower and takes it back at the last waypoint.
 * MovePlayer starts the walk. The "reachedAtPoint" message ends it: physics takes over again,
 * forward input stops and the level is told.
 */
#include "game/player/soldier/player_event_listener.h"

#include "engine/physics/rigidbody.h"
#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/player/soldier/player_controller_main.h"

namespace game {

using namespace engine;

void PlayerEventListener::MovePlayer(Path& pMan) {
    object().require<Rigidbody>().setKinematic(true);  // His own steps would fight the follower.
    hMove->path = path = pMan;
    hMove->setEnabled(true);
    hMove->startMove();
}

void PlayerEventListener::onFrame() {
    if (canMove) object().require<PlayerControllerMain>()._Mover(0, 1);
}

void PlayerEventListener::reachedAtPoint(int point) {
    // With four waypoints only point 4 passes.
    if (!path || point != path->waypointCount()) return;
    logInfo("reached At last point {}", point);
    object().require<Rigidbody>().setKinematic(false);
    // Clearing the flag stops onFrame from pushing him on after the zero input.
    if (std::exchange(canMove, false)) object().require<PlayerControllerMain>()._Mover(0, 0);
    PerformReachedOperation();
}

void PlayerEventListener::PerformReachedOperation() {
    hub().gameSceneController->PlayerMoveEnd();
}

void PlayerEventListener::SetHeliPos(const Object& pos) {
    if (!heliObject) return;
    heliObject->setLocalPosition(pos.localPosition());
    heliObject->setLocalRotation(pos.localRotation());
}

}  // namespace game
