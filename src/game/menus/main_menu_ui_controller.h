#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "game/menus/language_chooser.h"

namespace game {

/// The first panel of the menus. Reached by a result screen's "Next", it passes straight on to the
/// item store.
class MainMenuUIController : public LanguageChooser {
public:
    engine::AudioClip clickClip;  ///< Played on the `AudioSource` of its own object.

    /// An action that it does not know is ignored.
    void ButtonClick(std::string_view act);

    /// Opens the mission selection, whereas the action "Play" opens the levels.
    void Play();
    void ExitPressed();
    void WatchVideo();
    void ratePressed();
    void moreGamesPressed();
    void settingPressed() { playOwnClick(); }
    void InfosPressed() { playOwnClick(); }

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void showBanner();
    void ShowRateUs();
    void playOwnClick();
};

}  // namespace game
