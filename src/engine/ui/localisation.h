#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/shared.h"

namespace engine {

struct Language {
    std::string_view name;  ///< In English; the name that it is chosen and stored by.
    std::string_view code;  ///< Names its catalogue, data/translations/CODE.po.
    std::string_view nativeName;
};

/// A new one goes last: saved games hold a position in this list.
inline constexpr auto languages = std::to_array<Language>({
    {"English", "en", "English"},
    {"Chinese", "zh", "简体中文"},
    {"French", "fr", "Français"},
    {"Russian", "ru", "Русский"},
    {"German", "de", "Deutsch"},
    {"Korean", "ko", "한국어"},
    {"Indonesian", "id", "Bahasa Indonesia"},
    {"Japanese", "ja", "日本語"},
    {"Dutch", "nl", "Nederlands"},
    {"Italian", "it", "Italiano"},
    {"Turkish", "tr", "Türkçe"},
    {"Spanish", "es", "Español"},
});

/// Translations by their English text.
using Catalogue = std::map<std::string, std::string, std::less<>>;

/// Reads the text of a gettext catalogue, leaving out empty and fuzzy entries. A line that it
/// cannot read is an `Error` that names `fileName`.
Catalogue parseCatalogue(std::string_view text, std::string_view fileName);

/// From the data folder; empty for English.
Catalogue loadCatalogue(const Language& language);

/// Every text that is to be translated, each with an empty translation.
Catalogue loadTemplateCatalogue();

/// The current language. Every label follows a change of it by itself.
class Localisation {
public:
    const Language& language() const { return *language_; }
    /// An unknown name, as a damaged setting may hold, is a warning and changes nothing.
    void setLanguage(std::string_view name);

    /// The English text itself, where the catalogue lacks it.
    std::string translate(std::string_view english) const;

private:
    const Language* language_ = &languages.front();
    Catalogue catalogue_;
};

inline Localisation& localisation() {
    return shared<Localisation>();
}

}  // namespace engine
