#include "content/models/scenery/steelwork.h"

namespace content::scenery {

using namespace engine;

namespace {

// Shared by the inner and the outer line of a band, so their points pair up and the skin keeps an
// even look all the way over.
constexpr int vaultFacets = 10;

/// The line of a barrel roof, from the ground at +x over to the ground at -x.
Outline vault(float width, float height) {
    // A unit half circle, stretched: (1, 0) goes to (width / 2, 0) and (0, 1) to (0, height). The
    // roof is therefore elliptical unless the height is half the width.
    Outline line = arc({}, 1, 0, 180, vaultFacets);
    for (Vec2& point : line) point *= Vec2{width / 2, height};
    return line;
}

/// A band of `thickness` outside that line.
Outline vaultBand(float width, float height, float thickness) {
    // Each foot moves out by one thickness, hence twice that on the width, while the top rises by
    // only one.
    Outline band = vault(width + 2 * thickness, height + thickness);
    const Outline inside = vault(width, height);
    // The inner line is added backwards, so the outline goes over the roof and returns beneath it
    // as one loop. Added forwards, it would cross itself.
    band.insert(band.end(), inside.rbegin(), inside.rend());
    return band;
}

/// The end of a barrel roof, with a doorway of `door` (width, height).
Shape vaultEnd(float width, float height, Vec2 door) {
    Outline front = vault(width, height);
    const float x = door.x / 2;
    // The vault ends on the ground at -x, so these points carry on along the ground, up and round
    // the doorway. The door is thus a notch in a single outline, not a hole, and must fit under
    // the curve.
    front.insert(front.end(), {{-x, 0}, {-x, door.y}, {x, door.y}, {x, 0}});
    return extrude(front, 0.3f);
}

/// Lamps that hang in a row along z, from a ridge at `height`.
Piece ridgeLamps(float height, int count, float pitch) {
    constexpr float drop = 2.2f;
    // Starts half the row's length back, so the lamps are centred on z = 0: five at a pitch of 6
    // hang from -12 to 12. Shade and bulb share this placement and so stay together, though they
    // end up in different parts of the piece.
    const auto row = [&](const Shape& lamp) {
        return lamp.moved(0, height - drop, -pitch * (count - 1) / 2)
            .repeated(count, {0, 0, pitch});
    };
    return {.detail = row(cone(0.6f, 0.4f, 6) + post(0.05f, drop)).painted(palette::gunMetal),
            .glow = row(dome(0.35f, 0.2f, 6).reflected(axis::up)).painted(palette::lamp)};
}

// Three layers 2 cm apart in z, as panels in one plane would flicker through each other. The
// frame's 1.1 is half its height, which stands it on y = 0.
Shape steelDoor(Color color) {
    return panel(1.2f, 2.2f).moved(0, 1.1f, 0.04f).painted(palette::gunMetal) +
           panel(1, 2.05f).moved(0, 1.06f, 0.06f).painted(color) +
           panel(0.4f, 0.4f).moved(0, 1.6f, 0.08f).painted(palette::glass);
}

}  // namespace

Piece cabin(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::whitewash);
    const Vec3 size{options.width, options.height, options.depth};
    Piece piece;
    piece.addSolid(weathered(founded(size).painted(color)));
    // The eaves reach 0.35 m past the walls in x and 0.45 m in z. The top narrows only in z, which
    // gives two slopes with a flat strip between them.
    piece.body += taperedBox({size.x + 0.7f, 0.3f, size.z + 0.9f}, {size.x, size.z * 0.3f})
                      .moved(0, size.y + 0.15f, 0)
                      .painted(palette::teal);
    // The door takes 1.6 m at the +x end and each window 2 m of the rest. A width of 6 gives 2.2,
    // so two windows, centred at x = -1.9 and 0.1. Rounding down keeps the last one off the door,
    // and a cabin under 3.6 m wide still gets one.
    const int windows = std::max(1, static_cast<int>((size.x - 1.6f) / 2));
    const Shape front =
        steelDoor(palette::teal).moved(size.x / 2 - 0.9f, 0, 0) +
        glazing(1.3f, 0.9f).moved(1.1f - size.x / 2, 1.7f, 0).repeated(windows, {2, 0, 0});
    // The end windows are first set at z = size.x / 2, since the quarter turn swings that distance
    // on to the x axis.
    piece.body += front.moved(0, 0, size.z / 2).ringed(2) +
                  glazing(1.4f, 0.9f).moved(0, 1.7f, size.x / 2).turned(0, 90, 0).ringed(2);
    piece.detail =
        ribs(size.x, size.y, 0.6f).moved(0, 0, size.z / 2).ringed(2).painted(color.shaded(0.86f)) +
        founded({size.x + 0.1f, 0.25f, size.z + 0.2f}).painted(palette::gunMetal) +
        slab({0.9f, 0.6f, 0.7f}, 0.06f)
            .moved(-size.x / 4, size.y + 0.2f, 0)
            .painted(palette::concrete) +
        post(0.05f, 2.2f).moved(size.x / 3, size.y, 0).painted(palette::gunMetal);
    return piece;
}

Piece warehouse(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::paleTeal);
    const float x = options.width / 2, z = options.depth / 2, eave = options.height,
                ridge = eave + z * 0.4f;
    // The gable is drawn in z and y and pushed along x. It starts at -footing so that the walls
    // reach below the ground.
    const Shape walls = extrudeSide(
        {{-z, -footing}, {-z, eave}, {0, ridge}, {z, eave}, {z, -footing}}, options.width);
    // The roof is laid in separate strips about 1.5 m wide, stretched to overhang each gable by
    // 0.4 m. At a width of 30 there are 20 strips of 1.54 m, the first centred at -14.63 with its
    // edge at -15.4. The width must round to at least one strip, because the pitch is divided by
    // the count.
    const int sheets = roundToInt(options.width / 1.5f);
    const float pitch = (options.width + 0.8f) / sheets;
    // Only the +z slope is built, running 0.6 m past the wall, and the mirror adds the other.
    const Shape roof = beam({0, ridge + 0.1f, 0}, {0, eave - 0.1f, z + 0.6f}, {pitch, 0.12f})
                           .moved((pitch - 0.8f) / 2 - x, 0, 0)
                           .repeated(sheets, {pitch, 0, 0})
                           .mirrored(axis::forward);
    Piece piece{.body = weathered(walls.painted(color)) +
                        roof.painted(palette::rust.shaded(1.25f)).varied(0.1f),
                .hull = walls};
    // The ribs are built upright, 4 m tall, and laid on their side by the quarter turn. They then
    // run from x = -4 to 0, and the shift by 2 centres them on the shutter.
    const Shape shutter =
        panel(4.2f, 3.6f).moved(0, 1.8f, 0.09f).painted(palette::concrete) +
        ribs(3.5f, 4, 0.4f).turned(0, 0, 90).moved(2, 1.8f, 0.1f).painted(palette::steel) +
        chevrons(4.2f, 0.3f).moved(0, 3.75f, 0.09f);
    piece.body +=
        founded({options.width + 0.08f, 1, options.depth + 0.08f})
            .painted(palette::concrete.shaded(0.85f)) +
        (shutter.moved(x / 2, 0, 0).mirrored() + steelDoor(palette::saffron).moved(0, 0, 0.03f))
            .moved(0, 0, z)
            .ringed(2) +
        glazing(1.8f, 0.9f).moved(z / 2.5f, eave - 1.2f, x).mirrored().turned(0, 90, 0).ringed(2);
    piece.detail = (ribs(options.width, eave, 0.6f).moved(0, 0, z) +
                    ribs(options.depth, eave, 0.6f).moved(0, 0, x).turned(0, 90, 0))
                       .ringed(2)
                       .painted(color.shaded(0.84f)) +
                   lathe({{0.3f, 0}, {0.3f, 0.7f}, {0.55f, 0.7f}, {0, 1.05f}}, 6)
                       .moved(-x / 2, ridge, 0)
                       .repeated(3, {x / 2, 0, 0})
                       .painted(palette::steel);
    return piece;
}

Piece hangar(const PieceOptions& options) {
    constexpr int bays = 5;
    const Color color = options.color.value_or(palette::desertTan);
    const float width = options.width, height = options.height, z = options.depth / 2,
                bay = options.depth / bays;
    // The doorway's corner, at 0.33 of the width, lies under a point of the vault about 0.74 of
    // the height up, so a door of 0.62 fits at any size.
    const Vec2 door{width * 0.66f, height * 0.62f};
    const Outline skin = vaultBand(width, height, 0.2f);
    // The large doorway is at +z and a fixed 3.6 by 3.2 m one at -z. Both walls are 0.3 m thick
    // and centred 0.3 m inside the ends, which puts the front's outer face at z - 0.15.
    const Shape ends = vaultEnd(width, height, door).moved(0, 0, z - 0.3f) +
                       vaultEnd(width, height, {3.6f, 3.2f}).moved(0, 0, 0.3f - z);
    Piece piece{.hull = extrude(skin, options.depth) + ends};
    // The visible skin is made bay by bay so that the tint can differ between them, while the hull
    // uses one full length. The bays' end faces are dropped, since they would meet inside the
    // skin.
    piece.body = weathered(extrude(skin, bay)
                               .without(axis::forward)
                               .without(-axis::forward)
                               .moved(0, 0, bay / 2 - z)
                               .repeated(bays, {0, 0, bay})
                               .painted(color)
                               .varied(0.07f, options.seed) +
                           ends.painted(palette::canvas));
    // Six frames for five bays, covering each joint and both raw ends. They reach 0.25 m inside
    // the vault line and 0.35 m outside it, so they stand proud of the 0.2 m skin on both sides.
    piece.body += extrude(vaultBand(width - 0.5f, height - 0.25f, 0.6f), 0.4f)
                      .moved(0, 0, -z)
                      .repeated(bays + 1, {0, 0, bay})
                      .painted(palette::teal) +
                  chevrons(door.x, 0.45f).moved(0, door.y + 0.23f, z - 0.12f) +
                  stencil(options.seed % 100, height * 0.19f)
                      .moved(0, height * 0.82f, z - 0.12f)
                      .painted(palette::gunMetal);
    // The open leaves end at 0.42 of the width, where the vault is only about 0.53 of its height.
    // At three quarters of the doorway they are 0.465 high and stay under it.
    const float leafWidth = width * 0.09f;
    const Shape leaf =
        slab({leafWidth, door.y * 0.75f, 0.2f}).painted(palette::olive) +
        ribs(leafWidth, door.y * 0.75f, 0.4f).moved(0, 0, 0.1f).painted(palette::darkOlive);
    // Both rows of windows belong to the -z wall: the first is on its inner face, and the half
    // turn carries the second round to the outer one. They line up because the row is symmetrical
    // about x = 0.
    piece.detail =
        leaf.moved((door.x + leafWidth) / 2, 0, z).mirrored() +
        glazing(2.4f, 1.2f).moved(-3.4f, height * 0.58f, 0.45f - z).repeated(3, {3.4f, 0, 0}) +
        glazing(2.4f, 1.2f)
            .moved(-3.4f, height * 0.58f, z - 0.15f)
            .repeated(3, {3.4f, 0, 0})
            .turned(0, 180, 0);
    // Fills the wall from x = 2, just past the small doorway's edge at 1.8, out to 0.4 of the
    // width. A width of 20 gives panels 6 m long. Both faces are made about the origin before the
    // move to the back wall, as ringed turns things about the centre.
    const float besideDoor = width * 0.4f - 2;
    piece.detail += (panel(besideDoor, 2).moved(0, 1, 0).painted(palette::paleTeal) +
                     ribs(besideDoor, height * 0.45f, 0.7f).painted(palette::stone))
                        .moved(2 + besideDoor / 2, 0, 0.17f)
                        .mirrored()
                        .ringed(2)
                        .moved(0, 0, 0.3f - z);
    piece.add(ridgeLamps(height, bays, bay));
    return piece;
}

Piece controlTower(const PieceOptions& options) {
    const float width = options.width, height = options.height, cab = width * 0.8f;
    Piece piece = cabin({.width = width * 2.4f, .depth = width * 1.5f, .height = 3.2f});
    piece.addSolid(slab({width, height, width}).painted(palette::whitewash));
    Shape side = glazing(0.9f, 1.2f).moved(0, 5.5f, 0).repeated(2, {0, 2.6f, 0});
    // Two rows of four squares. Adding the row to the index shifts the second row by one: columns
    // 1 and 3 are painted above, 0 and 2 below. Without it both rows would match and form stripes.
    for (int i = 0; i < 8; ++i) {
        const float square = width / 4;
        const int row = i / 4;
        if ((i + row) % 2 == 0) continue;
        side += panel(square, square)
                    .moved((i % 4 - 1.5f) * square, height - (row + 1.2f) * square, 0.03f)
                    .painted(palette::terracotta);
    }
    // Modelled with y = 0 at the top of the shaft, and raised by the height at the end. The glass
    // leans out by 0.55 m and the corner rods follow the same slope, turned by half of the 45
    // degrees between them.
    const Shape lookout =
        lathe({{width * 0.55f, -0.9f},
               {cab + 0.8f, 0},
               {cab + 0.8f, 0.25f},
               {cab, 0.25f},
               {cab, 1.1f}},
              8)
            .painted(palette::concrete) +
        lathe({{cab - 0.1f, 1.1f}, {cab + 0.45f, 3}}, 8)
            .painted(palette::glass.shaded(1.3f))
            .varied(0.15f) +
        rod({0, 1.1f, cab - 0.1f}, {0, 3, cab + 0.45f}, 0.09f, 4)
            .turned(0, 22.5f, 0)
            .ringed(8)
            .painted(palette::whitewash) +
        lathe({{cab + 0.9f, 3}, {cab + 0.9f, 3.3f}, {1, 4}}, 8).painted(palette::teal) +
        sphere(1, 8).moved(0, 4.7f, 0).painted(palette::whitewash) +
        post(0.08f, 4).moved(2, 3.4f, 1).painted(palette::gunMetal);
    piece.body += side.moved(0, 0, width / 2).ringed(4) + lookout.moved(0, height, 0);
    return piece;
}

}  // namespace content::scenery
