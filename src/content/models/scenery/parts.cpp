/*
 * Builds small shapes from solids, lathe profiles and hand-laid faces, then trims, moves and
 * paints them in chained steps. Where a step overrides or recentres an earlier one, its place in
 * the chain matters. Shapes with random parts draw from the caller's generator, so an added or
 * reordered draw changes what that generator yields afterwards.
 */
#include "content/models/scenery/parts.h"

#include <cmath>

#include "engine/scene/object.h"

namespace content::scenery {

using namespace engine;

Shape panel(float width, float height) {
    const float x = width / 2, y = height / 2;
    Shape shape;
    shape.addFace({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    return shape;
}

Shape slab(Vec3 size, float bevel) {
    return box(size, bevel).without(-axis::up).moved(0, size.y / 2, 0);
}

Shape founded(Vec3 size) {
    // The box grows by the footing and sinks by as much, so its top stays at size.y: a height of 2
    // spans -0.8 to 2.
    return slab(size + axis::up * footing).moved(0, -footing, 0);
}

Shape post(float thickness, float height) {
    return slab({thickness, height, thickness});
}

Shape pyramid(float width, float height) {
    // A cone takes the distance to its corners, which for a square is width * sqrt(0.5): about
    // 1.41 for a width of 2.
    return cone(width * std::sqrt(0.5f), height, 4).without(-axis::up);
}

Shape merlons(float length, float thickness) {
    // The count is rounded and the pitch stretched to fit: a length of 5 gives 3 merlons 1.67
    // apart, centred at -1.67, 0 and 1.67.
    const int count = std::max(2, roundToInt(length / 1.6f));
    const float pitch = length / count;
    return taperedBox({pitch * 0.6f, 0.7f, thickness}, {pitch * 0.3f, thickness * 0.8f})
        .without(-axis::up)
        .moved((pitch - length) / 2, 0.35f, 0)
        .repeated(count, {pitch, 0, 0});
}

Outline archOutline(float width, float height) {
    const float half = width / 2, rise = std::min(half * 1.15f, height * 0.48f);
    const Outline head{{1, 0}, {0.92f, 0.36f}, {0.7f, 0.66f}, {0.38f, 0.87f}};
    Outline outline{{half, 0}};
    for (Vec2 point : head) outline.push_back({point.x * half, height - rise * (1 - point.y)});
    outline.push_back({0, height});
    // Mirrors the right side from the top down, leaving out the apex so that it occurs once: 6
    // points become 11.
    for (std::size_t i = head.size() + 1; i-- > 0;) outline.push_back(outline[i] * Vec2{-1, 1});
    return outline;
}

Shape archPanel(float width, float height) {
    const Outline outline = archOutline(width, height);
    Shape shape;
    // Stacks a strip between each right-hand point and its mirror image, which relies on the
    // outline starting with its right half. The last strip closes to a triangle at the apex.
    for (std::size_t i = 0; i < outline.size() / 2; ++i) {
        const Vec2 low = outline[i], high = outline[i + 1];
        shape.addFace({{-low.x, low.y, 0}, {low, 0}, {high, 0}, {-high.x, high.y, 0}});
    }
    return shape;
}

Shape bareBricks(Color plaster, Random& random) {
    constexpr Vec2 brick{0.36f, 0.17f};
    Shape patch;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0, count = random.range(1, 3) + row % 2; column < count; ++column) {
            const Color color = lerp(plaster, palette::terracotta, random.range(0.25f, 0.6f));
            // Odd rows start half a brick further left, at -0.36 instead of -0.18, so the joints
            // are staggered.
            patch += panel(brick.x - 0.04f, brick.y - 0.035f)
                         .moved((column - 0.5f * (row % 2 + 1)) * brick.x, row * brick.y, 0.015f)
                         .painted(color);
        }
    }
    return patch;
}

Shape weathered(const Shape& shape) {
    return shape.graded(lerp(Color{}, palette::ochre, 0.25f), 0, 3);
}

Shape awning(float width, float reach, float drop, Color color) {
    // The count is odd, so both outer stripes get `color`: a width of 3 gives 7.
    const int stripes = roundToInt(width / 0.9f) * 2 + 1;
    const float pitch = width / stripes;
    // The middle has fallen 65% of the drop at half the reach, so the cloth sags.
    const Vec3 belly{0, -drop * 0.65f, reach / 2}, edge{0, -drop, reach}, across{pitch, 0, 0};
    const Vec3 hem = edge - axis::up * 0.2f;
    Shape stripe;
    stripe.addFace({{}, belly, belly + across, across});
    stripe.addFace({belly, edge, edge + across, belly + across});
    stripe.addFace({edge, hem + across * 0.2f, hem + across * 0.8f, edge + across});
    Shape cloth;
    for (int i = 0; i < stripes; ++i) {
        cloth += stripe.moved(i * pitch - width / 2, 0, 0).painted(i % 2 ? palette::canvas : color);
    }
    return cloth.twoSided();
}

Shape rug(float width, float length, Random& random) {
    const Color field = anyCloth(random);
    const Shape diamond = panel(width * 0.3f, width * 0.3f).turned(0, 0, 45);
    // The layers lie a centimetre apart so that they don't flicker through each other.
    return (panel(width, length).painted(field.shaded(0.65f)).twoSided() +
            panel(width - 0.2f, length - 0.2f).moved(0, 0, 0.01f).painted(field) +
            diamond.moved(0, length * 0.17f, 0.02f).painted(palette::canvas).mirrored(axis::up))
        .moved(0, -length / 2, 0);
}

Shape jar(float height, Color color) {
    return lathe({{0.17f, 0}, {0.36f, 0.42f}, {0.32f, 0.68f}, {0.13f, 0.86f}, {0.2f, 1}}, 7)
        .without(-axis::up)
        .painted(color)
        .paintedFacing(axis::up, palette::interior, 5)
        .scaled(height);
}

Shape tyre(float radius, float width) {
    const float y = width / 2;
    // The profile ends where it began, which closes the ring around an open hole.
    return lathe({{radius * 0.5f, -y * 0.6f},
                  {radius * 0.85f, -y},
                  {radius, 0},
                  {radius * 0.85f, y},
                  {radius * 0.5f, y * 0.6f},
                  {radius * 0.5f, -y * 0.6f}},
                 8)
        .painted(palette::rubber.shaded(1.4f));
}

Piece fire(float height) {
    const Shape embers = lathe({{0.1f, 0}, {0.16f, 0.08f}, {0, 0.3f}}, 5).without(-axis::up);
    return {.glow = embers.scaled(height).painted(palette::hazardYellow),
            .motions = {drifting({0, 0.1f * height, 0}, effects::flicker(height))}};
}

Motion drifting(Vec3 at, const effects::Drift::Look& look) {
    // The look is captured by value, because the function runs later, once for each copy stood in
    // a scene.
    return {{at}, [look](Object& source) { source.add<effects::Drift>(look); }};
}

Color anyCloth(Random& random) {
    using namespace palette;
    constexpr std::array cloths{teal, teal, indigo, saffron, plum, paleTeal, terracotta};
    return random.pick(cloths);
}

}  // namespace content::scenery
