/*
 * Moves the bar by the smoothed frame time but ends it by the game clock, so the two may drift
 * apart and the bar is set to full at the end. With a `screenTime` of 10, a smoothed frame of 0.02
 * s adds 0.002.
 */
#include "game/core/startup/loading_game_ui.h"

#include "engine/scene/scene_library.h"
#include "engine/ui/picture.h"
#include "game/core/scene_names.h"

namespace game {

using namespace engine;

void LoadingGameUI::onStart() {
    startTime = now();
    loadingBar->fill = 0;
}

void LoadingGameUI::onFrame() {
    const float frameTime = deltaTime_.update();
    if (now() - startTime < screenTime) {
        loadingBar->fill = clamp01(loadingBar->fill + frameTime / screenTime);
        return;
    }
    loadingBar->fill = 1;
    if (screenName == opensMenu) scenes().load(sceneName::mainMenuNew);
}

void LoadingGameUI::onDisable() {
    if (loadingBar) loadingBar->fill = 0;
}

}  // namespace game
