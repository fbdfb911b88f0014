/*
 * Draws glyphs, icons and plate corners on demand and packs them into one square texture. The
 * three lookups go through findOrMake, which returns a cached tile or has the image drawn and
 * handed to pack. Pack fills shelves from left to right and top to bottom. When an image does not
 * fit, beginTexture replaces the texture and empties all three caches, so tiles are drawn anew
 * when next needed.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr int smallestSide = 1024;
constexpr int largestSide = 4096;
constexpr int padding = 1;
constexpr float glyphSteps = 4;  ///< Sizes that differ by less than a pixel over this are one.
/// White, so that filtering towards it does not darken an edge.
constexpr Pixel blank{255, 255, 255, 0};

/// Pixels from the plate's edge to a point, positive inside.
float depthAt(const CornerShape& shape, Vec2 point) {
    const auto radius = static_cast<float>(shape.radius);
    const float straight = std::min(point.x, point.y);
    if (shape.cut) {
        // The cut runs along x + y = radius, so the distance to it is the excess over radius
        // divided by the root of two: for radius 8, point (5, 5) lies 2 / 1.41 = 1.41 inside.
        return std::min(straight, (point.x + point.y - radius) / std::numbers::sqrt2_v<float>);
    }
    const bool inCurve = point.x < radius && point.y < radius;
    // The arc's centre is (radius, radius): with radius 10, point (4, 2) is 10 away from it, so
    // its depth is 0.
    return inCurve ? radius - length(radius - point) : straight;
}

float coverageAt(const CornerShape& shape, float depth) {
    const auto border = static_cast<float>(shape.border);
    const auto softness = static_cast<float>(shape.softness);
    // Depth is measured at pixel centres, so half a pixel is added: a centre right on the edge
    // counts as half covered.
    const float inside = clamp01(depth + 0.5f);
    if (shape.border == 0) return softness > 0 ? smoothStep(0, softness, depth) : inside;
    return inside * (softness > 0 ? smoothStep(border, border - softness, depth)
                                  : clamp01(border - depth + 0.5f));
}

Image drawCorner(const CornerShape& shape) {
    Image image(shape.size, shape.size);
    for (int y = 0; y < shape.size; ++y) {
        for (int x = 0; x < shape.size; ++x) {
            const float depth = depthAt(shape, Vec2(x, y) + 0.5f);
            image.at(x, y) = toPixel(Color{}.withAlpha(coverageAt(shape, depth)));
        }
    }
    return image;
}

/// An icon that cannot be read is logged and left empty, so that the rest is still drawn.
Image drawIcon(const std::string& name, int size) {
    Image image;
    const std::string path = "icons/" + name + ".svg";
    logFailures([&] { image = Image::fromSvg(dataFolder().read(path), size, size, path); });
    std::replace_if(
        image.data(), image.data() + image.width() * image.height(),
        [](Pixel pixel) { return pixel.a == 0; }, blank);
    return image;
}

template <class Tiles, class Make>
const Atlas::Tile& findOrMake(Tiles& tiles, const typename Tiles::key_type& key, Make make) {
    if (const auto found = tiles.find(key); found != tiles.end()) return found->second;
    // The tile is made before it is inserted, because pack may empty this very map.
    return tiles.emplace(key, make()).first->second;
}

}  // namespace

const Atlas::Tile& Atlas::glyph(const Glyph& glyph, float size, float outline) {
    // Rounding comes before drawing, so 16.9 and 17.1 both become 68 steps and share a tile drawn
    // at 17 pixels.
    const int sizeSteps = roundToInt(size * glyphSteps);
    const int outlineSteps = roundToInt(outline * glyphSteps);
    return findOrMake(glyphs_, {glyph.face, glyph.index, sizeSteps, outlineSteps}, [&] {
        const GlyphImage drawn =
            drawGlyph(glyph, sizeSteps / glyphSteps, outlineSteps / glyphSteps);
        Tile tile = pack(drawn.image);
        tile.offset = drawn.offset;
        return tile;
    });
}

const Atlas::Tile& Atlas::icon(const std::string& name, int size) {
    return findOrMake(icons_, {name, size}, [&] { return pack(drawIcon(name, size)); });
}

const Atlas::Tile& Atlas::corner(const CornerShape& shape) {
    return findOrMake(corners_, {shape.cut, shape.radius, shape.border, shape.softness, shape.size},
                      [&] { return pack(drawCorner(shape)); });
}

Atlas::Tile Atlas::pack(const Image& image) {
    if (!texture_) beginTexture(smallestSide);
    const int width = image.width() + padding;
    const int height = image.height() + padding;
    if (x_ + width > texture_->width()) {
        x_ = padding;
        shelfTop_ = shelfBottom_;
    }
    if (x_ + width > texture_->width() || shelfTop_ + height > texture_->height()) {
        // Leaves padding on both sides. The side doubles from 1024 to 2048 to 4096 and then stays
        // there; only a larger image, say of 5000 pixels, gets a larger texture, of 5002.
        const int needed = std::max(width, height) + padding;
        beginTexture(std::max(needed, std::min(texture_->width() * 2, largestSide)));
    }

    texture_->update(image, x_, shelfTop_);
    const Vec2 corner(x_, shelfTop_);
    const Vec2 size(image.width(), image.height());
    const auto side = static_cast<float>(texture_->width());
    x_ += width;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
    return {texture_, {corner / side, (corner + size) / side}, size};
}

void Atlas::beginTexture(int side) {
    texture_ = makeTexture(Image(side, side, blank));
    glyphs_.clear();
    icons_.clear();
    corners_.clear();
    x_ = shelfTop_ = shelfBottom_ = padding;
}

}  // namespace engine
