/*
 * Sets marked text in a box, shrinking it in steps until it fits. The text becomes one row of
 * glyphs whose widths are measured in font sizes, so the row is made once; each try at a smaller
 * size only works out the room anew, breaks the row into lines and measures them. The first size
 * that fits, or else the smallest allowed, is then given its pen positions. Lines are views into
 * the row, which must outlive them.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <span>

#include "engine/ui/markup.h"

namespace engine {
namespace {

/// Fractions of the font size. The baseline is set so that capitals sit in the middle of a line.
constexpr float baseline = 0.145f;
constexpr float shrinkStep = 0.04f;
constexpr float tolerance = 0.01f;  ///< Units by which a text may exceed its box.

/// A character with its glyph. Widths here are fractions of the font size.
struct Sort {
    char32_t code;
    float width;
    TextLayout::Letter letter;
};

struct Line {
    std::span<const Sort> sorts;
    float width = 0;
};

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\u3000';
}

/// Kana, ideographs and their punctuation. Korean breaks at spaces, as English does.
bool breaksAnywhere(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U" .,!?:;)%、。，．！？：；）」』】”…ー・々っゃゅょッャュョァィゥェォ";
    constexpr std::u32string_view neverLast = U"(（「『【“";
    // A space counts as never first, so a line breaks after a run of spaces, where `breakLines`
    // trims them.
    if (neverFirst.find(after) != neverFirst.npos) return false;
    if (neverLast.find(before) != neverLast.npos) return false;
    return isBlank(before) || before == U'-' || breaksAnywhere(before) || breaksAnywhere(after);
}

// Gives a string because "ß" grows to two letters. The UTF-8 locale keeps the result independent
// of the program's own, which is used only if that locale cannot be made.
std::u32string capitalOf(char32_t code, std::string_view languageCode) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (code == U'ß') return U"SS";
    if (code == U'i' && languageCode == "tr") return U"İ";
    return {static_cast<char32_t>(unicode ? towupper_l(code, unicode) : std::towupper(code))};
}

std::vector<Sort> sortsOf(std::string_view text, const TextStyle& style,
                          std::string_view languageCode) {
    std::vector<Sort> sorts;
    std::size_t place = 0;
    for (const Character& character : readMarkup(text)) {
        const std::u32string codes = style.capitals ? capitalOf(character.code, languageCode)
                                                    : std::u32string{character.code};
        for (const char32_t code : codes) {
            const Glyph glyph = findGlyph(code < U' ' ? U' ' : code, style.font, languageCode);
            sorts.push_back(
                {code, glyph.advance + style.tracking, {glyph, {}, character.color, place}});
        }
        // Counted once for a character of the text, not for each glyph: "ßa" in capitals gives S,
        // S and A the places 0, 0 and 1.
        ++place;
    }
    return sorts;
}

/// How many of `sorts` go on the next line. A word that is too long is split only if `splitWords`.
std::size_t lineLength(std::span<const Sort> sorts, float room, bool splitWords) {
    // The result is at least 1 for a row that isn't empty, which `breakLines` needs in order to
    // end.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        if (sorts[i].code == U'\n') return i + 1;
        if (i > 0 && mayBreakBetween(sorts[i - 1].code, sorts[i].code)) lastBreak = i;
        width += sorts[i].width;
        // Blanks may hang over the edge, as they are trimmed afterwards.
        if (width <= room || isBlank(sorts[i].code)) continue;
        if (lastBreak > 0) return lastBreak;
        if (splitWords && i > 0) return i;
    }
    return sorts.size();
}

std::vector<Line> breakLines(std::span<const Sort> sorts, float room, bool splitWords) {
    std::vector<Line> lines;
    while (!sorts.empty()) {
        Line line{sorts.first(lineLength(sorts, room, splitWords))};
        sorts = sorts.subspan(line.sorts.size());
        while (!line.sorts.empty() && isBlank(line.sorts.back().code)) {
            line.sorts = line.sorts.first(line.sorts.size() - 1);
        }
        for (const Sort& sort : line.sorts) line.width += sort.width;
        lines.push_back(line);
    }
    return lines;
}

Vec2 extentOf(const std::vector<Line>& lines, float lineSpacing) {
    if (lines.empty()) return {};
    // Three lines at a spacing of 1.25 are 3.5 font sizes high.
    return {std::ranges::max(lines, {}, &Line::width).width,
            1 + lineSpacing * static_cast<float>(lines.size() - 1)};
}

void placeLetters(TextLayout& layout, const std::vector<Line>& lines, const TextStyle& style,
                  Vec2 box) {
    const float size = layout.fontSize;
    // Heights run upwards from the box's bottom: a text 40 high, centred in a box of 100, has its
    // top at 70.
    const float top = (box.y - layout.extent.y) * style.align.y + layout.extent.y;
    Vec2 pen{0, top - size * (1 - baseline)};
    for (const Line& line : lines) {
        // The space after a line's last letter is left out, so that tracking doesn't push the line
        // off centre.
        pen.x = (box.x - (line.width - style.tracking) * size) * style.align.x;
        for (const Sort& sort : line.sorts) {
            if (!isBlank(sort.code)) layout.letters.emplace_back(sort.letter).pen = pen;
            pen.x += sort.width * size;
        }
        pen.y -= size * style.lineSpacing;
    }
}

}  // namespace

TextLayout layOutText(std::string_view markedText, const TextStyle& style, Vec2 box,
                      std::string_view languageCode) {
    const std::vector<Sort> sorts = sortsOf(markedText, style, languageCode);
    TextLayout layout;
    for (float fraction = 1;; fraction -= shrinkStep) {
        const bool smallest = fraction <= style.shrinkTo;
        // With `shrinkTo` at 0.7 the last steps are 0.72 and 0.68, and the latter is raised to
        // 0.7. The inner minimum keeps a `shrinkTo` above 1 from enlarging the text.
        layout.fontSize = style.size * std::max(fraction, std::min(style.shrinkTo, 1.0f));
        const float room = style.wrap ? box.x / layout.fontSize : HUGE_VALF;
        // Words are split only at the smallest size; before that, one that is too long overflows
        // and brings on the next step.
        const std::vector<Line> lines = breakLines(sorts, room, smallest);
        layout.extent = extentOf(lines, style.lineSpacing) * layout.fontSize;
        layout.overflows = !lines.empty() && (layout.extent.x > box.x + tolerance ||
                                              layout.extent.y > box.y + tolerance);
        if (layout.overflows && !smallest) continue;
        placeLetters(layout, lines, style, box);
        return layout;
    }
}

}  // namespace engine
