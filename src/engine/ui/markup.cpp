/*
 * Splits a text into characters, each with the colour of the innermost open span. `readMarkup`
 * works along a shrinking view: `takeTag` removes a whole tag or nothing, and otherwise
 * `firstCharacter` yields at least one byte, so the loop ends. The characters are views into the
 * caller's text, which must outlive them.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view openingTag = "<color=";
constexpr std::string_view closingTag = "</color>";

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 11> namedColors{{
    {"white", 0xffffff},
    {"black", 0x000000},
    {"grey", 0x9a9a9a},
    {"red", 0xf0503c},
    {"orange", 0xffa030},
    {"yellow", 0xffd84a},
    {"green", 0x7fd05a},
    {"lime", 0xa8f04a},
    {"cyan", 0x50d8e0},
    {"blue", 0x5a9cf0},
    {"magenta", 0xe060d0},
}};

/// A name, "#rrggbb" or "#rrggbbaa".
std::optional<Color> readColor(std::string_view text) {
    for (const auto& [name, hex] : namedColors) {
        if (text == name) return rgb(hex);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first byte that is not a hex digit, so "#12345g" ends short and is
    // refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return {};
    return text.size() == 7 ? rgb(hex) : rgb(hex >> 8).withAlpha((hex & 0xff) / 255.0f);
}

Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: 0xE4 is 11100100, so 3 bytes. ASCII
    // has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, text.substr(0, 1)};

    const Character broken{U'\uFFFD', text.substr(0, 1)};
    // A length of 1 is a continuation byte, which cannot start a character. Only one byte is given
    // up, so that reading resumes right after it.
    if (length == 1 || length > std::min<std::size_t>(4, text.size())) return broken;
    // For the bytes C3 A9 the mask leaves 3, and 3 << 6 | 0x29 makes U+00E9.
    char32_t code = lead & (0x7fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return broken;
        code = code << 6 | (byte & 0x3f);
    }
    return {code, text.substr(0, length)};
}

/// Takes a tag off the front of `text` and applies it, if there is one.
bool takeTag(std::string_view& text, std::vector<Color>& spans) {
    if (text.starts_with(closingTag) && !spans.empty()) {
        spans.pop_back();
        text.remove_prefix(closingTag.size());
        return true;
    }
    if (!text.starts_with(openingTag)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = readColor(text.substr(openingTag.size(), end - openingTag.size()));
    if (!color) return false;
    spans.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::vector<Character> readMarkup(std::string_view text) {
    std::vector<Character> characters;
    std::vector<Color> spans;
    while (!text.empty()) {
        if (takeTag(text, spans)) continue;
        Character character = firstCharacter(text);
        if (!spans.empty()) character.color = spans.back();
        text.remove_prefix(character.bytes.size());
        characters.push_back(character);
    }
    return characters;
}

}  // namespace engine
