#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Each falls back to a face that has the character, in the current language's regional form.
enum class Font { body, bold, title };

/// Lengths are in canvas units.
struct TextStyle {
    Font font = Font::body;
    float size = 30;
    Color color;
    Vec2 align{0.5f, 0.5f};  ///< One of the `anchor` points.
    bool wrap = false;       ///< Breaks lines at spaces, and between ideographs.
    float shrinkTo = 0.6f;   ///< The least fraction of `size` that it takes in order to fit.
    bool capitals = false;
    float tracking = 0;         ///< Extra space after each letter, as a fraction of the size.
    float lineSpacing = 1.25f;  ///< As a multiple of the size.
    float outline = 0;
    Vec2 shadow;                     ///< Offset; zero for none.
    Color edgeColor{0, 0, 0, 0.7f};  ///< Of the outline and the shadow.

    TextStyle sized(float newSize) const { return with(&TextStyle::size, newSize); }
    TextStyle colored(Color newColor) const { return with(&TextStyle::color, newColor); }
    TextStyle aligned(Vec2 point) const { return with(&TextStyle::align, point); }
    TextStyle wrapped() const { return with(&TextStyle::wrap, true); }

    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    TextStyle with(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace engine
