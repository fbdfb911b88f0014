#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "engine/ui/text_style.h"

namespace engine {

/// A character as one of the system's faces draws it.
struct Glyph {
    int face = 0;
    int index = 0;      ///< 0 when no face has the character.
    float advance = 0;  ///< As a fraction of the text's size.
};

struct GlyphImage {
    Image image;  ///< White, with its shape in the alpha.
    Vec2 offset;  ///< Pixels from the pen to the top left corner, y up.
};

/// Ideographs take the form of the language with that code.
Glyph findGlyph(char32_t character, Font font, std::string_view languageCode);

/// At `size` pixels, and grown by `outline` pixels all round.
GlyphImage drawGlyph(const Glyph& glyph, float size, float outline);

}  // namespace engine
