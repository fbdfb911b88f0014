/*
 * The player's entry goes through `alertEnemies`, while destruction just sets `canAlert`, and as
 * long as that stays true `alertEnemies` does nothing.
 */
#include "game/enemies/alert_script.h"

#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/core/tags.h"
#include "game/enemies/alarm.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

void AlertScript::onTriggerEnter(Collider& other) {
    if (other.object().tag == tag::player) alertEnemies();
}

void AlertScript::onDestroy() {
    if (const auto level = hub().gameSceneController) level->canAlert = true;
}

}  // namespace game
