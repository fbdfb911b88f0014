/*
 * Calls `AlertEnemies` only while `canAlert` is false: despite its name, true means already
 * alerted.
 */
#include "game/enemies/alarm.h"

#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

void alertEnemies() {
    const auto level = hub().gameSceneController;
    if (level && !level->canAlert) level->AlertEnemies();
}

}  // namespace game
