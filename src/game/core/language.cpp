/*
 * Keeps the chosen language in the preferences and applies it to the localisation. The name and
 * the dropdown position are stored under separate keys. The main menu changes both through its
 * dropdown, while the mission and level selection only apply the stored name when they start up.
 * All three also pass scene names to openOlderMenu.
 */
#include "game/core/language.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/localisation.h"
#include "game/core/scene_names.h"

namespace game {

using namespace engine;

namespace {

constexpr char languageKey[] = "Language";
constexpr char positionKey[] = "DDValue";

void openOlderMenu(std::string_view name) {
    using namespace sceneName;
    // Any other name is ignored, so callers can pass values that are not scenes.
    if (name == missionSelection || name == mainMenu || name == levelSelection) scenes().load(name);
}

}  // namespace

std::string storedLanguage() {
    return preferences().getString(languageKey, "English");
}

void chooseLanguage(std::string_view name) {
    preferences().setString(languageKey, name);
    localisation().setLanguage(name);
}

void applyStoredLanguage() {
    // Storing the name again also writes the default when no language was chosen yet.
    chooseLanguage(storedLanguage());
}

int storedLanguagePosition() {
    const auto inUse = std::ranges::find(languages, storedLanguage(), &Language::name);
    // The position derived from the name, or 0 for a name not in the table, is just the default; a
    // stored position takes precedence.
    const auto position = inUse == languages.end() ? 0 : inUse - languages.begin();
    return preferences().getInt(positionKey, static_cast<int>(position));
}

void storeLanguagePosition(int position) {
    preferences().setInt(positionKey, position);
}

void MainMenuLocalization::onCreate() {
    Language = storedLanguage();
    localisation().setLanguage(Language);
    change = storedLanguagePosition();
    dropdown->setIndex(change);
}

void MainMenuLocalization::FuctionDropdown(Dropdown& changed) {
    change = changed.index();
    storeLanguagePosition(change);
    // A position outside the table is still stored and shown, but the language stays as it was.
    if (change >= 0 && change < languageCount) {
        Language = languages[change].name;
        chooseLanguage(Language);
    }
    dropdown->setIndex(change);
}

void MainMenuLocalization::MainMenuFunction(std::string_view value) {
    // Level selection is held back here, which leaves this menu two of the three scenes.
    if (value != sceneName::levelSelection) openOlderMenu(value);
}

void MissionSelectionLocalization::onCreate() {
    localisation().setLanguage(storedLanguage());
}

void MissionSelectionLocalization::MissionSelectionFunction(std::string_view value) {
    openOlderMenu(value);
}

void LevelSelectionLocalization::onStart() {
    localisation().setLanguage(storedLanguage());
}

void LevelSelectionLocalization::LevelSelectionFunction(std::string_view value) {
    openOlderMenu(value);
}

}  // namespace game
