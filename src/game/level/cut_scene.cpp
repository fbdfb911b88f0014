/*
 * Plays a short scene in which a character walks a path while its own camera is on. setAnimation()
 * starts the walk, and a timer then leads through the game scene controller back to
 * animationComplete(), which hides both.
 */
#include "game/level/cut_scene.h"

#include "engine/anim/animator.h"
#include "engine/nav/path_follower.h"
#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"

namespace game {

using namespace engine;

void IntroCharacterMovement::onCreate() {
    move = object().require<PathFollower>();
}

void IntroCharacterMovement::MoveOnPath(Path& path) {
    object().setPosition(path.waypoint(0));
    // The direction needs a second waypoint; with only one, the character keeps its facing.
    if (path.waypointCount() > 1) object().setForward(flattened(path.waypoint(1) - position()));
    move->path = path;
    move->startMove();
    // The timer ends the scene, not the arrival, so a longer walk is cut short.
    callAfter("endSequence", sceneLength, &IntroCharacterMovement::endSequence);
}

void IntroCharacterMovement::endSequence() {
    hub().gameSceneController->endSpecificAnimationOperation();
}

void LevelCameraAnimationController::onCreate() {
    refLevelOrganiser = object().require<LevelOrganiser>();
}

void LevelCameraAnimationController::setAnimation() {
    const auto* location = refLevelOrganiser->locationWavesMeta.getCurrentLocationMeta();
    Object& character = *listOfObjects.at(0);
    character.setActive(true);
    character.require<IntroCharacterMovement>().MoveOnPath(*location->playerLevelMeta.path.at(0));
    // Read after MoveOnPath(), which has just put the character on the first waypoint.
    cam->setPosition(character.position());
    cam->setActive(true);
}

void LevelCameraAnimationController::animationComplete() {
    cam->setActive(false);
    listOfObjects.at(0)->setActive(false);
}

void EndSequenceAnimationController::PlayDieAnimation() {
    playerAnimator->setBool("Die", true);
}

}  // namespace game
