/*
 * Builds a phrase's text by putting its values in the places of its pattern, either with the
 * pattern and each value first looked up in the current catalogue, or just as they were written.
 */
#include "engine/ui/phrase.h"

#include <cctype>

#include "engine/ui/localisation.h"

namespace engine {
namespace {

/// Braces that name no value stay as they are, so no catalogue can make this fail.
std::string filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    std::size_t next = 0;
    while (!pattern.empty()) {
        const bool numbered = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                              std::isdigit(static_cast<unsigned char>(pattern[1]));
        const std::size_t place = numbered ? static_cast<std::size_t>(pattern[1] - '0') : next;
        if ((numbered || pattern.starts_with("{}")) && place < values.size()) {
            text += values[place];
            pattern.remove_prefix(numbered ? 3 : 2);
            // A later "{}" carries on from the last place filled: with the values a, b and c, "{1}
            // {}" gives "b c".
            next = place + 1;
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace

std::string Phrase::translated() const {
    std::vector<std::string> shown;
    for (const std::string& value : values) shown.push_back(localisation().translate(value));
    return filled(localisation().translate(key), shown);
}

std::string Phrase::english() const {
    return filled(key, values);
}

}  // namespace engine
