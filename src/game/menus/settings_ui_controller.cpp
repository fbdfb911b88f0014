/*
 * Loads the controls from the stored settings when the panel opens, after which each handler
 * writes its own control's state back.
 */
#include "game/menus/settings_ui_controller.h"

#include "engine/ui/slider.h"
#include "game/core/constants.h"
#include "game/core/look_sensitivity.h"
#include "game/core/sound_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void SettingsUIController::onEnable() {
    setLanguage();
    setBtns();
}

void SettingsUIController::setBtns() {
    Music->setOn(Constants::isMusicOn());
    Sound->setOn(Constants::isSoundOn());
    // The setters are passed the negated toggle, here and in the click handlers: a toggle that is
    // on passes false.
    Constants::setMusic(!Music->isOn());
    Constants::setSound(!Sound->isOn());
    sensitivitySlider->setValue(sensitivityOnSlider());
}

void SettingsUIController::SettingBtnsClicked(std::string_view action) {
    if (action != "Back") return;
    playClick();
    openPanel(MenuScreenId::mainMenu);
}

void SettingsUIController::MusicClicked() {
    // Nothing to do if the toggle already agrees with the stored value; going on would start music
    // that is already on.
    if (Music->isOn() == Constants::isMusicOn()) return;
    Constants::setMusic(!Music->isOn());
    SoundController& sound = *hub().soundController;
    Music->isOn() ? sound.PlayMainMenuMusic() : sound.StopMusic();
}

void SettingsUIController::SoundClicked() {
    Constants::setSound(!Sound->isOn());
}

void SettingsUIController::sensitivityChanged() {
    storeSensitivityFromSlider(sensitivitySlider->value());
}

}  // namespace game
