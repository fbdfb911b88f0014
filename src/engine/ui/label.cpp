/*
 * Turns a phrase into laid out glyphs and paints them. `paint`, `textSize` and `clipped` share the
 * cached result of `layout`, while `shownText` and `characterCount` read the markup afresh on each
 * call.
 */
#include "engine/ui/label.h"

#include "engine/ui/localisation.h"
#include "engine/ui/markup.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// A layout, and everything that it was made from.
struct Label::Cache {
    Phrase phrase;
    TextStyle style;
    Vec2 box;
    // Compared by address, so another `Language` object with equal fields still causes a new
    // layout.
    const Language* language;
    bool translates;
    TextLayout layout;
};

Label::Label(Phrase text, TextStyle textStyle) : style(textStyle), phrase_(std::move(text)) {}

Label::~Label() = default;

std::string Label::shownText() const {
    // Named, because the characters hold views into it and it must outlive the loop.
    const std::string marked = markedText();
    std::string shown;
    for (const Character& character : readMarkup(marked)) shown += character.bytes;
    return shown;
}

std::size_t Label::characterCount() const {
    return readMarkup(markedText()).size();
}

Vec2 Label::textSize() const {
    return layout().extent;
}

bool Label::clipped() const {
    return layout().overflows;
}

void Label::paint(Painter& painter, Rect area) const {
    const TextLayout& laidOut = layout();
    std::span<const TextLayout::Letter> letters = laidOut.letters;
    // Trimming from the back relies on the letters being in character order. With `revealed` at 3,
    // the letters of characters 0 to 2 stay.
    while (revealed && !letters.empty() && letters.back().character >= *revealed) {
        letters = letters.first(letters.size() - 1);
    }

    const float size = laidOut.fontSize;
    const auto paintEdge = [&](Vec2 offset) {
        const Color edge = style.edgeColor * color.withAlpha(color.a * style.color.a);
        for (const auto& letter : letters) {
            painter.glyph(letter.glyph, area.min + letter.pen + offset, size, style.outline, edge);
        }
    };
    // Shadow, outline and ink are separate passes over all the letters, so that no letter's edge
    // lands on its neighbour's ink.
    if (style.shadow != Vec2{}) paintEdge(style.shadow);
    if (style.outline > 0) paintEdge({});
    for (const auto& letter : letters) {
        const Color ink = letter.color.value_or(style.color) * color;
        painter.glyph(letter.glyph, area.min + letter.pen, size, 0, ink);
    }
}

std::string Label::markedText() const {
    return translates ? phrase_.translated() : phrase_.english();
}

const TextLayout& Label::layout() const {
    const Vec2 box = object().require<Widget>().size();
    const Language& language = writtenIn ? *writtenIn : localisation().language();
    const bool current = cache_ && cache_->box == box && cache_->language == &language &&
                         cache_->translates == translates && cache_->style == style &&
                         cache_->phrase == phrase_;
    if (!current) {
        // This destroys the old layout, so a reference that `layout` returned earlier must not be
        // kept across a change.
        cache_ =
            std::make_unique<Cache>(Cache{phrase_, style, box, &language, translates,
                                          layOutText(markedText(), style, box, language.code)});
    }
    return cache_->layout;
}

}  // namespace engine
