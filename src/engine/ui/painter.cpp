/*
 * Turns sprites, glyphs and plates into coloured quads for a `DrawList`. `moveTo` sets the pose
 * and alpha that later calls use, so it has to come before them. Areas arrive in interface units
 * and are scaled by `density_`; except for camera views, they all end in `quad`, which cuts,
 * colours and triangulates them. Plates are put together from atlas corners by `plate`,
 * `nineTiles` and `sliced`.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// True for an area so large that a draw call of its own, untextured, costs less than reading the
/// atlas for each of its pixels.
bool drawsPlain(Rect pixels) {
    constexpr float largestTexturedArea = 40'000;  // Square pixels.
    return pixels.size().x * pixels.size().y > largestTexturedArea;
}

/// A convex outline. A quad gains at most one corner with each cut.
struct Polygon {
    // Room for a quad after four cuts. Corners beyond that are dropped by `add`, and the index fan
    // in `Painter::quad` is made for the same number.
    static constexpr std::size_t most = 8;
    std::array<Vec2, most> corners;
    std::size_t count = 0;

    void add(Vec2 corner) {
        if (count < most) corners[count++] = corner;
    }
};

Polygon cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.corners[i];
        const Vec2 to = polygon.corners[(i + 1) % polygon.count];
        const float fromSide = dot(from - plane.point, plane.normal);
        const float toSide = dot(to - plane.point, plane.normal);
        // The side that the normal points to is kept, the line itself included. An edge whose ends
        // lie strictly on opposite sides adds its crossing point: distances of 3 and -1 put it at
        // 3 / 4 of the way. A corner exactly on the line makes the product 0, so it is not added
        // twice.
        if (fromSide >= 0) kept.add(from);
        if (fromSide * toSide < 0) kept.add(lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// A thin line keeps at least one pixel.
int wholePixels(float pixels) {
    // 0.2 becomes 1 and 2.4 becomes 2, while 0 stays 0 and means no line at all.
    return pixels > 0 ? std::max(1, roundToInt(pixels)) : 0;
}

}  // namespace

Painter::Painter(DrawList& list, Atlas& atlas)
    : list_(list), atlas_(atlas), density_(Canvas::scale()) {}

void Painter::moveTo(const Pose& pose, float alpha) {
    origin_ = glm::round(Vec2{pose.position});
    // Areas have already been multiplied by `density_`, so it is divided out of the pose's scale
    // here. A widget whose scale equals the density is drawn without further stretching.
    right_ = pose.rotation * axis::right * (pose.scale.x / density_);
    up_ = pose.rotation * axis::up * (pose.scale.y / density_);
    alpha_ = alpha;
}

void Painter::sprite(const Sprite& sprite, Rect area, Color tint, std::span<const HalfPlane> cuts) {
    if (area.empty()) return;
    const Vec2 corner = glm::round(area.min * density_);
    // The upper corner stays at least a pixel from the lower one: at a density of 1, an area from
    // 3.1 to 3.3 rounds to 3 and 3, and becomes 3 to 4.
    const Rect pixels{corner, glm::max(glm::round(area.max * density_), corner + 1.0f)};
    const Brush brush{pixels, sprite.color * tint, sprite.fadeTo.value_or(sprite.color) * tint,
                      sprite.fadesSideways, cuts};

    // An icon takes precedence over a texture, and a texture over a plate. Only a plate gets a
    // border.
    if (!sprite.icon.empty()) return icon(sprite.icon, brush);
    if (sprite.texture) return quad(sprite.texture, pixels, {{0, 0}, {1, 1}}, brush);
    plate(sprite, 0, brush);
    // The border is a second, hollow plate on top of the fill.
    if (sprite.border > 0) {
        const Color color = sprite.borderColor * tint;
        plate(sprite, sprite.border, {pixels, color, color, false, cuts});
    }
}

void Painter::glyph(const Glyph& glyph, Vec2 pen, float size, float outline, Color color) {
    const Atlas::Tile& tile = atlas_.glyph(glyph, size * density_, outline * density_);
    // Only the baseline is snapped: whole pixels along the line would space the letters unevenly.
    const Vec2 topLeft = Vec2{pen.x * density_, std::round(pen.y * density_)} + tile.offset;
    // `topLeft` is the upper corner and y grows upwards, so the height is subtracted.
    const Rect area{topLeft - Vec2{0, tile.size.y}, topLeft + Vec2{tile.size.x, 0}};
    // Half a texel of the blank margin is drawn too, or a letter between pixels would lose an edge.
    const Vec2 margin{0.5f, 0};
    const Vec2 uvMargin = margin / static_cast<float>(tile.texture->width());
    quad(tile.texture, {area.min - margin, area.max + margin},
         {tile.uv.min - uvMargin, tile.uv.max + uvMargin}, {area, color, color});
}

void Painter::view(const Camera& camera, Rect area) {
    const Rect pixels{toScreen(area.min * density_), toScreen(area.max * density_)};
    if (!pixels.empty()) list_.addView(camera, pixels);
}

void Painter::icon(const std::string& name, const Brush& brush) {
    const Vec2 room = brush.area.size();
    // Requested at the shorter side, 40 for a room of 100 by 40, then centred at the tile's own
    // size rather than stretched. The brush keeps the full area, so a fade still runs across all
    // of it.
    const Atlas::Tile& tile = atlas_.icon(name, roundToInt(std::min(room.x, room.y)));
    const Vec2 corner = glm::round(brush.area.centre() - tile.size * 0.5f);
    quad(tile.texture, {corner, corner + tile.size}, tile.uv, brush);
}

void Painter::plate(const Sprite& sprite, float border, const Brush& brush) {
    if (brush.from.a <= 0 && brush.to.a <= 0) return;
    const Rect area = brush.area;
    const float half = std::min(area.size().x, area.size().y) / 2;
    // Adding 0.5 before the cast rounds the radius, and `half` keeps opposite corners from
    // overlapping: a radius of 8 at a density of 1.5 gives 12, but no more than 10 on a plate 20
    // pixels high.
    CornerShape shape{.cut = sprite.corners != Corners::round,
                      .radius = static_cast<int>(std::min(sprite.radius * density_ + 0.5f, half)),
                      .border = wholePixels(border * density_),
                      .softness = wholePixels(sprite.softness * density_)};
    const int rim = std::max(shape.border, shape.softness);
    // How many texels from the corner the shape still varies. With a radius of 12 and a rim of 2,
    // a round corner reaches 12 and a cut one 14.
    const int reach = shape.cut ? shape.radius + rim : std::max(shape.radius, rim);
    shape.size = reach + 2;  // The last two texels are straight edge, and stretch without a seam.

    const Atlas::Tile shaped = atlas_.corner(shape);
    if (reach == 0) return solid(shaped, area, brush);
    // A slanted plate pairs its cut corners with square ones. For the other kinds the shape is
    // unchanged, and `nineTiles` can then treat both tiles as one.
    if (sprite.corners == Corners::slanted) shape.radius = 0;
    const Atlas::Tile other = atlas_.corner(shape);

    // Capped at half the shorter side, so that the slice lines of a small plate never cross.
    const float inset = std::min(static_cast<float>(reach + 1), half);
    const Edges xs{area.min.x, area.min.x + inset, area.max.x - inset, area.max.x};
    // Runs from top to bottom, which makes row 0 the top row.
    const Edges ys{area.max.y, area.max.y - inset, area.min.y + inset, area.min.y};
    const Rect middle{{xs[1], ys[2]}, {xs[2], ys[1]}};
    // A large fill leaves the middle out of the nine tiles and draws it as an untextured quad. A
    // border has nothing in its middle, so it is left out there too.
    const bool plainMiddle = border <= 0 && drawsPlain(middle);
    nineTiles(shaped, other, border > 0 || plainMiddle, {xs, ys, inset}, brush);
    if (plainMiddle) quad(nullptr, middle, {}, brush);
}

void Painter::nineTiles(const Atlas::Tile& shaped, const Atlas::Tile& other, bool hollow,
                        const Slices& slices, const Brush& brush) {
    // Of the nine tiles, those in a row that read the same corner are one quad, and so are rows
    // that are one quad each, as the shader finds every tile's texel from the edges' distances.
    const bool alike = other.texture == shaped.texture && other.uv == shaped.uv;
    const auto tileAt = [&](std::size_t row, std::size_t column) -> const Atlas::Tile* {
        if (row == 1 && column == 1 && hollow) return nullptr;
        // The diagonal takes `shaped`, so a slanted plate is cut at the top left and the bottom
        // right.
        return row == column || alike ? &shaped : &other;
    };
    const auto wholeRow = [&](std::size_t row) {
        return tileAt(row, 0) && tileAt(row, 1) == tileAt(row, 0) &&
               tileAt(row, 2) == tileAt(row, 0);
    };
    const auto& [xs, ys, inset] = slices;
    for (std::size_t row = 0; row < 3;) {
        std::size_t rows = 1;
        // Only rows that are one quad each can merge. With like corners a filled plate becomes a
        // single quad, and a hollow one becomes four: the top, the two sides and the bottom.
        while (wholeRow(row) && row + rows < 3 && wholeRow(row + rows) &&
               tileAt(row + rows, 0) == tileAt(row, 0)) {
            ++rows;
        }
        for (std::size_t column = 0; column < 3;) {
            const Atlas::Tile* tile = tileAt(row, column);
            std::size_t columns = 1;
            while (column + columns < 3 && tileAt(row, column + columns) == tile) ++columns;
            if (tile) {
                const Rect part{{xs[column], ys[row + rows]}, {xs[column + columns], ys[row]}};
                sliced(*tile, part, inset, brush);
            }
            column += columns;
        }
        row += rows;
    }
}

void Painter::sliced(const Atlas::Tile& corner, Rect part, float inset, const Brush& brush) {
    const auto side = static_cast<float>(corner.texture->width());
    // The uv rectangle stays empty, as the texel is found from this slice and the distances to the
    // edges that `quad` stores. Those are measured from `brush.area`, so the brush must carry the
    // whole plate, not `part`.
    quad(corner.texture, part, {}, brush, Vec4{corner.uv.min, inset, 1 / side});
}

void Painter::solid(const Atlas::Tile& corner, Rect area, const Brush& brush) {
    // Every corner of the quad reads this same point, so the fill is even however far it is
    // stretched.
    const Vec2 innermost = corner.uv.at(1.0f - 1.0f / corner.size);
    quad(drawsPlain(area) ? nullptr : corner.texture, area, {innermost, innermost}, brush);
}

void Painter::quad(const TexturePtr& texture, Rect area, Rect uv, const Brush& brush, Vec4 slice) {
    // Both ends must be transparent to skip the quad, as a fade from or to nothing is still
    // visible.
    if (area.empty() || (brush.from.a <= 0 && brush.to.a <= 0)) return;
    // The corners go round the outline in order, which both `cut` and the fan below depend on.
    Polygon polygon{{area.min, area.at({0, 1}), area.max, area.at({1, 0})}, 4};
    for (const HalfPlane& plane : brush.cuts) {
        // Cuts are given in interface units. Only the point is scaled, since the normal is a
        // direction.
        polygon = cut(polygon, {plane.point * density_, plane.normal});
    }
    if (polygon.count < 3) return;

    std::array<DrawList::Vertex, Polygon::most> vertices;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 point = polygon.corners[i];
        // Texture coordinates are taken within this quad, with v turned over so that its top reads
        // `uv.min.y`. The fade is measured over `brush.area` instead, so it runs on unbroken
        // across the tiles of a plate, from left to right or from top to bottom.
        const Vec2 inQuad = (point - area.min) / area.size();
        const float blend = brush.sideways
                                ? inverseLerp(brush.area.min.x, brush.area.max.x, point.x)
                                : inverseLerp(brush.area.max.y, brush.area.min.y, point.y);
        const Color color = lerp(brush.from, brush.to, blend);
        vertices[i] = {toScreen(point),
                       uv.at({inQuad.x, 1 - inQuad.y}),
                       toPixel(color.withAlpha(color.a * alpha_)),
                       {point.x - brush.area.min.x, brush.area.max.y - point.y,
                        brush.area.max.x - point.x, point.y - brush.area.min.y},
                       slice};
    }
    // Every triangle starts at corner 0, which works because the outline is convex. Five corners
    // use the first 9 indices, and eight use all 18.
    static constexpr std::array<std::uint32_t, 18> fan{0, 1, 2, 0, 2, 3, 0, 3, 4,
                                                       0, 4, 5, 0, 5, 6, 0, 6, 7};
    list_.addTriangles(texture, std::span{vertices}.first(polygon.count),
                       std::span{fan}.first(3 * (polygon.count - 2)));
}

}  // namespace engine
