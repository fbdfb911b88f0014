#pragma once

#include <string>
#include <string_view>

/// JSON escapes count in UTF-16 units, while the game's text is UTF-8.
namespace game::unicode {

inline constexpr char32_t replacement = 0xfffd;

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}
constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}
constexpr char32_t fromSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xd800) << 10) + (low - 0xdc00);
}

/// Half of a surrogate pair becomes the replacement character.
void appendUtf8(std::string& text, char32_t character);

/// Takes the first character off a text that is not empty. A broken one is the replacement.
char32_t takeCharacter(std::string_view& text);

std::u16string toUtf16(std::string_view text);

}  // namespace game::unicode
