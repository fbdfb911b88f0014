#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"

namespace engine {

/// A text set in a box. It is in canvas units, and so the same at every size of window.
struct TextLayout {
    struct Letter {
        Glyph glyph;
        Vec2 pen;  ///< On the baseline, from the box's bottom left.
        std::optional<Color> color;
        std::size_t character = 0;  ///< Its place in the text, not counting tags.
    };

    std::vector<Letter> letters;  ///< Without the blanks.
    float fontSize = 0;           ///< After shrinking.
    Vec2 extent;
    bool overflows = false;
};

TextLayout layOutText(std::string_view markedText, const TextStyle& style, Vec2 box,
                      std::string_view languageCode);

}  // namespace engine
