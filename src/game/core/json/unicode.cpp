/*
 * Converts between UTF-8 text and single characters or UTF-16 units, putting the replacement
 * character where a sequence is broken.
 */
#include "game/core/json/unicode.h"

#include <bit>

namespace game::unicode {

void appendUtf8(std::string& text, char32_t character) {
    if (isHighSurrogate(character) || isLowSurrogate(character)) character = replacement;
    if (character < 0x80) return text.push_back(static_cast<char>(character));

    const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift leaves the length marker in the low byte. For 0xe9, tail is 1: the marker 0xc0
    // with the top bits 3 gives 0xc3, and the loop adds 0xa9.
    text.push_back(static_cast<char>(0xff80 >> tail | character >> 6 * tail));
    for (int i = tail - 1; i >= 0; --i) {
        text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3f)));
    }
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so it can start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : replacement;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < 0x10000) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            // 0x1f600 less 0x10000 is 0xf600, whose upper bits 0x3d give 0xd83d. The low ten bits,
            // 0x200, give 0xde00; subtracting 0x10000 would not change them.
            units.push_back(static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xdc00 + (character & 0x3ff)));
        }
    }
    return units;
}

}  // namespace game::unicode
