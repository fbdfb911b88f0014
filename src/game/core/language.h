#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Dropdown;
}

namespace game {

/// The English name of the language that the player chose.
std::string storedLanguage();
/// Switches every text to the named language, and keeps the choice.
void chooseLanguage(std::string_view name);
/// Switches to the stored language. A new profile is given English.
void applyStoredLanguage();

/// The position that was last chosen in a dropdown of languages; before any choice, that of the
/// stored language.
int storedLanguagePosition();
void storeLanguagePosition(int position);

/// Applies the stored language whenever its object is enabled.
class LanguageSetter : public engine::Component {
public:
    void setLanguage() { applyStoredLanguage(); }

    void onEnable() override { setLanguage(); }
};

/// The language dropdown and scene buttons of the older main menu.
class MainMenuLocalization : public engine::Component {
public:
    /// How many of `engine::languages` its dropdown can choose.
    static constexpr int languageCount = 10;

    engine::Ref<engine::Dropdown> dropdown;
    std::string Language;  ///< The one last applied.
    int change = 0;        ///< The dropdown's position, as last read.

    void FuctionDropdown(engine::Dropdown& changed);
    /// Opens "MissionSelection" or "MainMenu", and ignores any other name.
    void MainMenuFunction(std::string_view value);

    void onCreate() override;
};

/// The scene buttons of the older mission selection.
class MissionSelectionLocalization : public engine::Component {
public:
    /// Opens "MissionSelection", "MainMenu" or "LevelSelection", and ignores any other name.
    void MissionSelectionFunction(std::string_view value);

    void onCreate() override;
};

/// The same for the older level selection.
class LevelSelectionLocalization : public engine::Component {
public:
    void LevelSelectionFunction(std::string_view value);

    void onStart() override;
};

}  // namespace game
