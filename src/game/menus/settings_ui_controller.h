#pragma once

#include <string_view>

#include "game/menus/language_chooser.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

/// The settings panel. Every change is stored at once.
class SettingsUIController : public LanguageChooser {
public:
    engine::Ref<engine::Toggle> Sound;
    engine::Ref<engine::Toggle> Music;
    engine::Ref<engine::Slider> sensitivitySlider;  ///< From 0 to 1.

    /// Knows only "Back".
    void SettingBtnsClicked(std::string_view action);
    /// Each stores what its control now shows.
    void MusicClicked();
    void SoundClicked();
    void sensitivityChanged();
    /// Has the controls show what is stored.
    void setBtns();

    void onEnable() override;
};

}  // namespace game
