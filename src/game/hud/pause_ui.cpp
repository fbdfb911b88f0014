/*
 * Keeps the slider and the stored look sensitivity in step. A change is stored at once, but
 * applied when the player resumes.
 */
#include "game/hud/pause_ui.h"

#include "engine/platform/application.h"
#include "engine/ui/slider.h"
#include "game/core/constants.h"
#include "game/core/look_sensitivity.h"

namespace game {

using namespace engine;

void PauseUI::onStart() {
    sensitivity->setValue(sensitivityOnSlider());
}

void PauseUI::sensitivityChanged() {
    storeSensitivityFromSlider(sensitivity->value());
}

void PauseUI::Resume() {
    // Comes first so that the new sensitivity is in force before the click is handled.
    applyStoredSensitivity();
    UIClicks("Resume");
}

void PauseUI::Game1Pressed() {
    application().openLink(Constants::RATE_US_LINK());
}

void PauseUI::Game2Pressed() {
    application().openLink(Constants::HOT_GAME_LINK2());
}

void PauseUI::Game3Pressed() {
    application().openLink(Constants::HOT_GAME_LINK3());
}

}  // namespace game
