#include "game/menus/loading_game_play.h"

#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void LoadingGamePlay::LoadScene() {
    openPanel(MenuScreenId::loading);
    callAfter("LoadNextScene", delay, &LoadingGamePlay::LoadNextScene);
}

void LoadingGamePlay::LoadNextScene() {
    scenes().load(sceneName::gamePlayFPSMain);
}

}  // namespace game
