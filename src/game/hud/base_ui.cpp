/*
 * Maps the name of a pressed button to a scene change, a return to the game or the store. Replay
 * and Menu request an interstitial each time, Next and Store only on one outcome of a random draw.
 */
#include "game/hud/base_ui.h"

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/hud/ui_controller.h"

namespace game {

using namespace engine;

void BaseUI::UIClicks(std::string_view action) {
    playClick();
    if (action == "Replay") {
        requestInterstitial("Replay");
        if (auto* hud = scene().find<UIController>()) hud->showLoading();
        scenes().load(sceneName::gamePlayFPSMain);
        gameTime().setScale(1);
    } else if (action == "Menu") {
        scenes().load(sceneName::mainMenuNew);
        requestInterstitial("Home");
    } else if (action == "Resume") {
        object().setActive(false);
        gameTime().setScale(1);
    } else if (action == "Next") {
        if (chance().range(0, 4) == 1) requestInterstitial("Next");
        scenes().load(sceneName::mainMenuNew);
        // Menu loads the same scene without this flag, so the flag is what tells the two routes
        // apart.
        hub().fromGameplay = true;
    } else if (action == "Store") {
        if (chance().range(0, 2) == 1) requestInterstitial("Store");
        ShowStore();
    }
}

void BaseUI::ShowStore() {
    // Without a UIController in the scene the store stays shut.
    if (auto* hud = scene().find<UIController>()) hud->showStore();
}

}  // namespace game
