#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An English text and the values for its "{}" places, kept apart so that it can be shown in
/// whatever language is current. Any string converts to one.
struct Phrase {
    std::string key;
    std::vector<std::string> values;  ///< Translated too, where the catalogue has them.

    Phrase() = default;
    Phrase(const char* text) : key(text) {}
    Phrase(std::string text) : key(std::move(text)) {}
    Phrase(std::string_view text) : key(text) {}

    /// In the current language. A translation may reorder the places as "{1}" and "{0}".
    std::string translated() const;
    std::string english() const;

    bool operator==(const Phrase&) const = default;
};

/// `label.setText(tr("Level {}", 3))`.
template <class... Values>
Phrase tr(std::string_view key, const Values&... values) {
    Phrase phrase{key};
    phrase.values = {fmt::format("{}", values)...};
    return phrase;
}

}  // namespace engine
