/*
 * Shows the loading panel, sometimes asks for an interstitial, and loads the gameplay scene after
 * a fixed delay.
 */
#include "game/menus/loading_game_play.h"

#include "engine/scene/chance.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void LoadingGamePlay::LoadScene() {
    openPanel(MenuScreenId::loading);
    // Only a draw of exactly 1 asks for the advertisement. The scene's delay is set either way.
    if (chance().range(0, 4) == 1) requestInterstitial("LoadingGamePlay");
    callAfter("LoadNextScene", delay, &LoadingGamePlay::LoadNextScene);
}

void LoadingGamePlay::LoadNextScene() {
    scenes().load(sceneName::gamePlayFPSMain);
}

}  // namespace game
