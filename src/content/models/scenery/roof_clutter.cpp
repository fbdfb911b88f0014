/*
 * Furnishes a flat roof with a few props set near its corners, each built round its own origin by
 * a small local function. One random side flips the whole layout, so the large prop always faces
 * the tank and the dish or aerial across the roof.
 */
#include "content/models/scenery/roof_clutter.h"

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

Piece waterTank(Random& random) {
    constexpr std::array paints{palette::paleTeal, palette::steel, palette::rust};
    Piece tank;
    // The legs below stand about 0.51 from the axis, inside the tank's radius of 0.6, and end at
    // its lower rim.
    tank.body = lathe({{0.6f, 0.8f}, {0.6f, 1.85f}, {0, 2.1f}}, 7).painted(random.pick(paints));
    tank.detail = post(0.08f, 0.8f).moved(0.36f, 0, 0.36f).ringed(4).painted(palette::darkMetal);
    return tank;
}

Piece dish(Random& random) {
    const Shape bowl = lathe({{0, 0}, {0.55f, 0.18f}, {0, 0.05f}}, 8).painted(palette::whitewash) +
                       rod({}, {0, 0.55f, 0}, 0.025f, 3).painted(palette::darkMetal);
    // The bowl is tilted about its own centre before it is lifted to the top of the post.
    return {.detail = post(0.06f, 1.5f).painted(palette::darkMetal) +
                      bowl.turned(55, random.range(0.0f, 360.0f), 0).moved(0, 1.5f, 0)};
}

Piece aerial(Random& random) {
    const Shape bars =
        rod({-0.45f, 2.4f, 0}, {0.45f, 2.4f, 0}, 0.02f, 3).repeated(3, {0, 0.28f, 0});
    return {.detail = (rod({}, {0, 3.2f, 0}, 0.03f, 3) + bars)
                          .turned(3, random.range(0.0f, 180.0f), 0)
                          .painted(palette::darkMetal)};
}

Piece cupola(Color wall, Random& random) {
    Piece piece;
    piece.addSolid(slab({2.9f, 0.7f, 2.9f}).painted(wall) +
                   dome(1.35f, 1.45f, 9)
                       .without(-axis::up)
                       .moved(0, 0.7f, 0)
                       .painted(random.chance(0.3f) ? palette::paleTeal : palette::whitewash));
    return piece;
}

Piece stairHead(Color wall) {
    Piece piece;
    piece.addSolid(slab({2.1f, 2.2f, 2.1f}).painted(wall));
    piece.body += box({2.4f, 0.14f, 2.4f}).moved(0, 2.25f, 0).painted(wall.shaded(1.05f));
    // Set 0.02 in front of the wall, which ends at 1.05, so that the two surfaces do not flicker.
    piece.detail = archPanel(0.9f, 1.9f).moved(0, 0, 1.07f).painted(palette::teal);
    return piece;
}

Piece shade(Random& random) {
    return {.detail = post(0.08f, 2.2f).moved(1.2f, 0, 1.2f).ringed(4).painted(palette::darkWood) +
                      awning(2.6f, 2.5f, 0.2f, anyCloth(random)).moved(0, 2.35f, -1.25f)};
}

}  // namespace

Piece roofClutter(Vec2 size, Color wall, Random& random) {
    const float side = random.chance(0.5f) ? 1 : -1;
    // x and z run from -1 to 1, and `margin` is how far the prop's centre stays from the edge. On
    // a roof 8 wide, a margin of 2 gives x = 2 or -2.
    const auto corner = [&](float x, float z, float margin) {
        return Vec3{x * side * (size.x / 2 - margin), 0, z * (size.y / 2 - margin)};
    };
    Piece clutter;
    if (std::min(size.x, size.y) > 5) {
        // Drawn once and used twice, for the kind of prop and for its place: 35 per cent cupola,
        // 35 per cent stair head, 30 per cent shade.
        const float choice = random.value();
        clutter.add(choice < 0.35f  ? cupola(wall, random)
                    : choice < 0.7f ? stairHead(wall)
                                    : shade(random),
                    corner(1, choice < 0.7f ? -0.6f : 1, 2));
    }
    if (random.chance(0.6f)) clutter.add(waterTank(random), corner(-1, -1, 1.1f));
    // Unlike the other props this one is never left out, so even a small roof gets a dish or an
    // aerial.
    clutter.add(random.chance(0.5f) ? dish(random) : aerial(random), corner(-1, 1, 0.8f));
    return clutter;
}

}  // namespace content::scenery
