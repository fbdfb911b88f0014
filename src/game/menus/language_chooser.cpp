/*
 * Keeps a language dropdown, the stored choice and the language in use in step, in both
 * directions.
 */
#include "game/menus/language_chooser.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/localisation.h"
#include "game/core/language.h"

namespace game {

using namespace engine;

void LanguageChooser::FuctionDropdown(const Dropdown& changed) {
    change = changed.index();
    storeLanguagePosition(change);
    // Guards the lookup below: a position past the end of `languages` is stored, but leaves the
    // language as it was.
    if (change >= std::ssize(languages)) return;
    Language = languages[change].name;
    chooseLanguage(Language);
}

void LanguageChooser::setLanguage() {
    applyStoredLanguage();
    Language = storedLanguage();
    change = storedLanguagePosition();
    dropdown->setIndex(change);
}

}  // namespace game
