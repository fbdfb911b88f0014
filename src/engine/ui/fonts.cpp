/*
 * Finds characters in the system's fonts through fontconfig and renders them with FreeType.
 * findGlyph tries a chain of font patterns and yields a face number, glyph index and advance;
 * drawGlyph takes the number and index back to the same face to make the image. Both share one
 * process-wide set of faces, created at first use. A face carries its current size, so drawGlyph
 * sets it on each call.
 */
#include "engine/ui/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>
#include <memory>
#include <string>

#include "engine/platform/error.h"

namespace engine {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* held) { Release(held); })>;

/// The system's faces, each opened at its first use and kept for the life of the process.
class Faces {
public:
    Faces() {
        // Members are initialised before this body runs, so config_ is already loaded or null
        // here.
        if (!config_ || FT_Init_FreeType(&library_) != 0) throw Error("cannot load any font");
    }
    ~Faces() { FT_Done_FreeType(library_); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    /// The number of the face that is nearest to a fontconfig pattern.
    int numberOf(const std::string& pattern) {
        if (const auto found = numbers_.find(pattern); found != numbers_.end()) {
            return found->second;
        }
        // If open throws, nothing has been stored, and the next request for the pattern tries
        // again.
        faces_.push_back(open(pattern));
        return numbers_[pattern] = static_cast<int>(faces_.size()) - 1;
    }

    FT_Face operator[](int number) const { return faces_[static_cast<std::size_t>(number)]; }
    FT_Library library() const { return library_; }

private:
    FT_Face open(const std::string& pattern) const {
        using Pattern = Owned<FcPattern, FcPatternDestroy>;
        const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))};
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        // The two substitutions above must come before matching. The match is the nearest font,
        // not necessarily the family asked for.
        const Pattern match{FcFontMatch(config_.get(), wanted.get(), &result)};

        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        if (match) {
            // The string belongs to match, which must live until FT_New_Face has read it. The
            // index picks a face within a collection file, and stays 0 when absent.
            FcPatternGetString(match.get(), FC_FILE, 0, &file);
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        }
        if (!file ||
            FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &face) != 0) {
            throw Error("cannot open a font for \"{}\"", pattern);
        }
        return face;
    }

    Owned<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
    FT_Library library_ = nullptr;  ///< Owns the faces.
    std::vector<FT_Face> faces_;
    std::map<std::string, int> numbers_;
};

Faces& faces() {
    static Faces opened;
    return opened;
}

Glyph glyphIn(const std::string& pattern, char32_t character) {
    const int number = faces().numberOf(pattern);
    const FT_Face face = faces()[number];
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 1024 in a face with 2048 to the em gives 0.5, whatever
    // size drawGlyph last set.
    return {number, static_cast<int>(index), static_cast<float>(advance) / face->units_per_EM};
}

/// To FreeType's 64ths of a pixel.
long fixedPoint(float pixels) {
    return roundToInt(pixels * 64);
}

void grow(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(faces().library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Replaces shape with its outer border and frees the old one; on failure shape keeps its plain
    // outline.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Image imageOf(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Rows start pitch bytes apart, which can be more than the width.
            image.at(x, y) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
        }
    }
    return image;
}

}  // namespace

Glyph findGlyph(char32_t character, Font font, std::string_view languageCode) {
    if (font == Font::title) {
        const Glyph glyph = glyphIn("Roboto Condensed:bold", character);
        if (glyph.index != 0) return glyph;
    }
    const std::string weight = font == Font::body ? ":regular" : ":bold";
    const Glyph glyph = glyphIn("Noto Sans" + weight, character);
    if (glyph.index != 0) return glyph;

    // Reached only when the fonts above lack the character. Any code but ja and ko takes the SC
    // forms, and the result may still have index 0.
    const std::string region = languageCode == "ja" ? "JP" : languageCode == "ko" ? "KR" : "SC";
    return glyphIn("Noto Sans CJK " + region + weight, character);
}

GlyphImage drawGlyph(const Glyph& glyph, float size, float outline) {
    const FT_Face face = faces()[glyph.face];
    FT_Glyph shape = nullptr;
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Set_Char_Size(face, 0, fixedPoint(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) grow(shape, outline);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts only here because the conversion above replaces the pointer; if that
    // failed, shape is still the outline and is freed all the same.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner{shape};
    if (!drawn) return {};

    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
    return {imageOf(bitmap->bitmap), Vec2(bitmap->left, bitmap->top)};
}

}  // namespace engine
