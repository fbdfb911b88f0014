/*
 * Builds gun pieces as painted shapes, with x across the gun, y up and z towards the muzzle. Side
 * views are extruded and round profiles are lathed about z; `slab`, `block` and `spun` do most of
 * this, and larger pieces are sums of their results. A piece is often laid out round its own
 * attachment point and moved into place at the end. The functions share nothing but constants, so
 * they may be called in any order.
 */
#include "content/models/weapons/gun_parts.h"

#include <cmath>

namespace content::weapons {

using namespace engine;
using namespace finish;

namespace {

/// Lightens the bevels, as wear does.
Shape worn(const Shape& shape, Color color) {
    return shape.paintedBy([color](const Face& face) {
        const Vec3 normal = face.normal();
        // A flat side has |x| of 1 and a top or an end has 0, so the range between picks slanted
        // faces: a 45° bevel has about 0.71. The test on y leaves those that look downwards in the
        // plain colour.
        const bool onEdge = std::abs(normal.x) > 0.3f && std::abs(normal.x) < 0.9f;
        return onEdge && normal.y > -0.1f ? lerp(color, palette::whitewash, 0.13f) : color;
    });
}

}  // namespace

Shape slab(const Outline& side, float width, Color color, float bevel) {
    return worn(extrudeSide(side, width, bevel), color);
}

Shape block(Span z, Span y, float width, Color color, float bevel) {
    return worn(boxBetween({-width / 2, y.from, z.from}, {width / 2, y.to, z.to}, bevel), color);
}

Shape spun(const Outline& profile, float y, Color color, int sides) {
    Outline upright;
    // `lathe` takes (radius, height) and turns about y, so the coordinates swap here and the
    // quarter turn below lays the axis along z.
    for (const Vec2& point : profile) upright.push_back({point.y, point.x});
    return lathe(upright, sides).turned(90, 0, 0).moved(0, y, 0).painted(color);
}

Shape pipe(Span z, float y, float radius, Color color, int sides) {
    return spun({{z.from, radius}, {z.to, radius}}, y, color, sides);
}

Shape hoop(Span z, float y, Span radius, Color color, int sides) {
    // The profile comes back to its first point, which gives the ring an inner wall as well as an
    // outer one.
    const Vec2 start{z.from, radius.from};
    return spun({start, {z.from, radius.to}, {z.to, radius.to}, {z.to, radius.from}, start}, y,
                color, sides);
}

Shape barrel(Span z, float y, float radius, Color color) {
    return pipe(z, y, radius, color) + pipe({z.to, z.to + 0.5f}, y, radius * 0.65f, recess, 6);
}

Shape brake(Span z, float y, float radius) {
    return barrel(z, y, radius, black) +
           slots({z.from + 8, z.to - 6}, {y - radius / 3, y + radius / 3}, radius * 1.86f, 3);
}

Shape inlay(Span z, Span y, float width, Color color) {
    // Stands 0.4 off the surface, so that the mark doesn't share a plane with the side it covers.
    const float x = width / 2 + 0.4f;
    Shape mark;
    mark.addFace({{x, y.from, z.from}, {x, y.to, z.from}, {x, y.to, z.to}, {x, y.from, z.to}},
                 color);
    return mark.mirrored();
}

Shape slots(Span z, Span y, float width, int count) {
    // `count` slots of 0.6 pitch, with 0.4 between neighbours, fill `count` - 0.4 pitches. From
    // 100 to 138 with three slots the pitch is 14.6, a slot is 8.8 long and the last ends at 138.
    // `count` must be at least 1.
    const float pitch = (z.to - z.from) / (static_cast<float>(count) - 0.4f);
    return inlay({z.from, z.from + pitch * 0.6f}, y, width).repeated(count, {0, 0, pitch});
}

Shape pins(const Outline& places, float width) {
    const Shape pin = cylinder(3.2f, width + 2, 6).turned(0, 0, 90).painted(bright);
    Shape all;
    for (const Vec2& place : places) all += pin.moved(0, place.y, place.x);
    return all;
}

Shape rail(Span z, float y) {
    constexpr float pitch = 17;
    const Shape tooth = block({z.from, z.from + 9}, {y + 4, y + railHeight}, 21, blued, 0);
    // A tooth's underside rests on the strip, so that face is dropped. Rounding the number of
    // teeth lets the last one end at most 0.5 past `z.to`.
    return block(z, {y, y + 4}, 17, recess, 0) +
           tooth.without(-axis::up).repeated(roundToInt((z.to - z.from) / pitch), {0, 0, pitch});
}

Shape triggerAndGuard() {
    const Outline guard{{24, 18}, {40, 10}, {84, 10}, {94, 22}, {94, 47},
                        {89, 47}, {89, 24}, {81, 15}, {41, 15}, {26, 23}};
    const Outline trigger{{48, 47}, {50, 30}, {60, 19}, {56, 31}, {57, 47}};
    return slab(guard, 12, black, 0) + slab(trigger, 7, bright, 0);
}

Shape pistolGrip(Color color) {
    const Outline side{{-26, 47}, {-17, 26}, {-34, -22}, {-40, -54}, {8, -62}, {22, -6}, {36, 47}};
    return slab(side, 30, color, 5) + triggerAndGuard();
}

Shape foreGrip(Vec2 top, Color color) {
    const Outline profile{{17, -112}, {19, -104}, {15, -96}, {17, -50}, {14, -14}, {20, 0}};
    return lathe(profile).moved(0, top.y, top.x).painted(color);
}

Shape fullStock(float z, float y, Color color) {
    const Outline side{{0, 0},       {-60, -10},  {-85, 0},   {-250, -6},
                       {-250, -122}, {-130, -76}, {-50, -48}, {0, -46}};
    return (slab(side, 38, color, 7) + block({-266, -250}, {-126, -3}, 40, palette::rubber, 4))
        .moved(0, y, z);
}

Shape tubeStock(float z, float y, Color color) {
    const Outline side{{-85, 20},   {-245, 22}, {-245, -92}, {-220, -92},
                       {-160, -38}, {-95, -26}, {-85, -14}};
    const Shape butt = slab(side, 40, color, 7) + inlay({-220, -120}, {-16, -7}, 40) +
                       block({-258, -245}, {-95, 23}, 40, palette::rubber, 4);
    return (pipe({-100, 0}, 0, 14, black) + pipe({-14, 0}, 0, 18, blued) + butt).moved(0, y, z);
}

Shape boxMagazine(Vec2 top, Vec2 size, float sweep, Color color) {
    constexpr int segments = 4;
    constexpr float width = 24;
    const float half = size.x / 2, segment = size.y / segments;
    std::vector<Section> sections;
    for (int joint = 0; joint <= segments; ++joint) {
        sections.push_back({{0, -segment * joint, 0}, {width, size.x}, 0.15f});
    }
    // The middle groove lies from -3 to 3 whatever the depth, and the outer two stop 10 short of
    // the edges; under 38 deep they merge. Going down by whole segments puts their corners level
    // with the joints of the loft, so they stay on its surface when both are bent.
    const Shape grooves =
        inlay({-half + 10, -half + 16}, {-segment * 2, -segment}, width, color.shaded(0.6f))
            .repeated(3, {0, 0, half - 13})
            .repeated(3, {0, -segment, 0});
    const Shape floor = block({-half - 3, half + 3}, {-size.y - 6, -size.y}, width + 4, black);
    const Shape topRound = pipe({-half + 6, half - 8}, 2, 5, palette::brass, 6);
    // `depth` runs from 0 at the top to -1 at the bottom, and the forward shift grows with its
    // square: with a `sweep` of 40 it's 10 halfway down and 40 at the bottom. The change in y
    // tilts the cross-sections with the bend, raising the front and lowering the back. `size.y`
    // must not be zero.
    const auto curve = [&](Vec3 at) {
        const float depth = at.y / size.y;
        return at + Vec3{0, -depth * at.z * sweep / size.y, sweep * depth * depth};
    };
    return (loftAlongY(sections).painted(color) + grooves + floor + topRound)
        .warped(curve)
        .moved(0, top.y, top.x);
}

Shape notchSight(float z, Span y) {
    const Outline leaf{{-11, y.from}, {-9, y.to},   {-3.4f, y.to}, {-3, y.to - 5},
                       {3, y.to - 5}, {3.4f, y.to}, {9, y.to},     {11, y.from}};
    const Shape dots = box({2, 2, 1}).moved(6.2f, y.to - 2.6f, -4).mirrored();
    return (extrude(leaf, 8).painted(palette::darkMetal) + dots.painted(palette::whitewash))
        .moved(0, 0, z);
}

Shape postSight(float z, Span y) {
    // The post is at most 10 tall and the base at least 1: from 84 to 92 the neck is at 85, not
    // 82.
    const float neck = std::max(y.from + 1, y.to - 10);
    return block({z - 4, z + 4}, {neck, y.to}, 4, palette::darkMetal, 0) +
           slab({{z - 14, y.from}, {z - 5, neck}, {z + 6, neck}, {z + 9, y.from}}, 9, black, 0);
}

Shape ringSight(float z, Span y, float radius) {
    return hoop({z - 3, z + 3}, y.to, {radius, radius + 2.5f}, black, 12) +
           block({z - 7, z + 7}, {y.from, y.to - radius}, 12, black);
}

Shape reflexSight(float z, Span y) {
    constexpr Vec2 window{40, 32};
    const Outline inner = rectangleOutline(window, 7);
    const Outline outer = rectangleOutline(window + 7.f, 9);
    const auto ring = [&](const Outline& outline, float depth) {
        Polyline points;
        for (const Vec2& point : outline) points.push_back({point.x, point.y + y.to, z + depth});
        return points;
    };
    // Ending on the first ring closes the loft through the middle, which makes the wall of the
    // window.
    const Shape hood =
        loft({ring(inner, 0), ring(outer, 2), ring(outer, 30), ring(inner, 32), ring(inner, 0)});
    const float deck = y.to - window.y / 2;
    const Shape knob = cylinder(6, 44, 8).turned(0, 0, 90).moved(0, deck - 7, z - 14);
    return worn(hood, black) + block({z - 36, z + 36}, {y.from, deck}, 34, black, 3) +
           knob.painted(bright);
}

Shape aimingDot(float z, float y, Color color) {
    return pipe({z, z + 1}, y, 1.3f, color);
}

}  // namespace content::weapons
