#pragma once

#include <array>
#include <span>

#include "engine/math/pose.h"
#include "engine/render/draw_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Keeps what lies on the side of `point` that `normal` faces.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Turns sprites and glyphs, given in a widget's own units, into triangles on whole pixels.
class Painter {
public:
    Painter(DrawList& list, Atlas& atlas);

    /// What follows belongs to a widget at `pose`, and is faded by `alpha`.
    void moveTo(const Pose& pose, float alpha);

    /// Draws the part of the sprite that all of `cuts` keep.
    void sprite(const Sprite& sprite, Rect area, Color tint, std::span<const HalfPlane> cuts = {});
    void glyph(const Glyph& glyph, Vec2 pen, float size, float outline, Color color);
    void view(const Camera& camera, Rect area);

private:
    /// How a sprite's quads are coloured and cut. Rectangles from here on are in pixels.
    struct Brush {
        Rect area;
        Color from;
        Color to;
        bool sideways = false;
        std::span<const HalfPlane> cuts;
    };

    using Edges = std::array<float, 4>;
    /// Where a plate is cut into nine tiles: `xs` from the left, `ys` from the top, and the
    /// tiles' depth in pixels.
    struct Slices {
        Edges xs;
        Edges ys;
        float inset;
    };

    void icon(const std::string& name, const Brush& brush);
    void plate(const Sprite& sprite, float border, const Brush& brush);
    /// The corners and the middle read `shaped`, the edges `other`; a `hollow` plate has no middle.
    void nineTiles(const Atlas::Tile& shaped, const Atlas::Tile& other, bool hollow,
                   const Slices& slices, const Brush& brush);
    void solid(const Atlas::Tile& corner, Rect area, const Brush& brush);
    /// Draws the part `part` of a plate whose tiles, `inset` pixels deep, all read `corner`.
    void sliced(const Atlas::Tile& corner, Rect part, float inset, const Brush& brush);
    /// `uv.min` goes to the top left of `area`; a `slice` gives the plate's texels instead, as
    /// `DrawList::Vertex::slice` tells.
    void quad(const TexturePtr& texture, Rect area, Rect uv, const Brush& brush, Vec4 slice = {});
    Vec2 toScreen(Vec2 point) const { return origin_ + right_ * point.x + up_ * point.y; }

    DrawList& list_;
    Atlas& atlas_;
    float density_;  ///< Pixels to a unit. A widget's own scale stretches its tiles instead.
    Vec2 origin_;
    Vec2 right_;
    Vec2 up_;
    float alpha_ = 1;
};

}  // namespace engine
