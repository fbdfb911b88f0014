#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace engine {

/// The top left corner of a plate, which is mirrored and stretched into the rest. In pixels.
struct CornerShape {
    bool cut = false;
    int radius = 0;
    int border = 0;  ///< More than 0 gives the border alone.
    int softness = 0;
    int size = 0;  ///< Of the square tile.
};

/// One texture for all glyphs, icons and plates, each drawn into it at its size on the screen when
/// it is first needed. A full texture is left to the pictures that use it, and a new one begun.
class Atlas {
public:
    struct Tile {
        TexturePtr texture;
        Rect uv;      ///< `min` is the top left.
        Vec2 size;    ///< Pixels.
        Vec2 offset;  ///< For a glyph: from the pen to its top left corner, y up.
    };

    /// Each tile is valid until the next is asked for. Sizes are in pixels.
    const Tile& glyph(const Glyph& glyph, float size, float outline);
    const Tile& icon(const std::string& name, int size);
    const Tile& corner(const CornerShape& shape);

private:
    Tile pack(const Image& image);
    void beginTexture(int side);

    std::shared_ptr<Texture> texture_;
    std::map<std::array<int, 4>, Tile> glyphs_;
    std::map<std::pair<std::string, int>, Tile> icons_;
    std::map<std::array<int, 5>, Tile> corners_;
    int x_ = 0;  ///< Tiles go left to right along a shelf, and shelves top to bottom.
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

}  // namespace engine
