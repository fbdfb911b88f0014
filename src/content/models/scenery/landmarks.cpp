/*
 * Builds the larger set pieces: a tower, a domed hall, a fountain, a well and a watchtower.
 * Proportions come from the options, except for the well, which has one fixed size, and no Random
 * is used. Symmetry does much of the work: a detail is made once for the side that faces +z, moved
 * out to its wall, and then mirrored or ringed round the y axis. The move has to come first, since
 * the copies turn about the origin.
 */
#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

/// A dark or painted arch in a surround, looking along +z from the plane z = 0.
Shape niche(float width, float height, Color inside, Color surround) {
    // The layers sit 4 cm apart, so the opening shows in front of the surround instead of fighting
    // it for depth.
    return archPanel(width + 0.45f, height + 0.3f).moved(0, 0, 0.04f).painted(surround) +
           archPanel(width, height).moved(0, 0, 0.08f).painted(inside);
}

/// A screen of small diamonds for a niche of `width` and `height`.
Shape fretwork(float width, float height) {
    // A niche of 1.3 by 3 gives a pitch of 0.433 and 5 rows of 3. A square turned on its point is
    // 0.877 of the pitch across, so neighbours stay apart.
    const float pitch = width / 3;
    return panel(pitch * 0.62f, pitch * 0.62f)
        .turned(0, 0, 45)
        .moved(-pitch, pitch / 2, 0.1f)
        .repeated(3, {pitch, 0, 0})
        .repeated(static_cast<int>(height * 0.85f / pitch), {0, pitch, 0})
        .painted(palette::paleTeal);
}

/// A ribbed, tiled dome with a brass finial.
Shape onionDome(float radius, int sides) {
    // The profile is drawn for a radius of 1 and scaled at the end, so the finial's tip ends 1.95
    // radii above the base.
    const Outline profile{{0.9f, 0},      {1, 0.28f},     {0.94f, 0.6f},
                          {0.68f, 0.95f}, {0.28f, 1.22f}, {0.04f, 1.42f}};
    const Shape finial = lathe({{0.03f, 1.4f}, {0.1f, 1.54f}, {0.03f, 1.65f}, {0, 1.95f}}, 5);
    return (lathe(profile, sides).painted(palette::teal.shaded(1.2f)).varied(0.08f) +
            finial.painted(palette::brass))
        .scaled(radius);
}

/// A band of teal tiles with white diamonds, round a square of `width`.
Shape tileBand(float width, float y) {
    const int count = static_cast<int>(width / 0.9f);
    const Shape diamonds = panel(0.42f, 0.42f)
                               .turned(0, 0, 45)
                               .moved(-0.45f * (count - 1), y, width / 2 + 0.1f)
                               .repeated(count, {0.9f, 0, 0});
    return box({width + 0.12f, 0.9f, width + 0.12f}).moved(0, y, 0).painted(palette::teal) +
           diamonds.ringed(4).painted(palette::whitewash);
}

Shape clockFace(float radius) {
    const auto disc = [](float size, float z) { return extrude(circleOutline(size, 12), z); };
    const auto hand = [&](float length, float degrees) {
        // Shifting by 0.4 of the length before the turn leaves a tenth of the hand behind the
        // pivot.
        return panel(0.13f, length).moved(0, length * 0.4f, 0.2f).turned(0, 0, degrees);
    };
    return disc(radius, 0.2f).painted(palette::darkWood) +
           disc(radius * 0.85f, 0.3f).painted(palette::whitewash) +
           (hand(radius * 0.8f, 60) + hand(radius * 0.55f, -100)).painted(palette::darkMetal);
}

/// A round stone rim that holds water a little below its top.
Shape basin(float radius, float height, int sides, Color water) {
    return lathe({{radius + 0.08f, -footing},
                  {radius, height - 0.16f},
                  {radius + 0.1f, height - 0.14f},
                  {radius + 0.1f, height},
                  {radius - 0.28f, height},
                  {radius - 0.3f, height - 0.3f}},
                 sides)
        .paintedBy([=](const Face& face) {
            const float y = face.centre().y;
            // The flat face at height - 0.3 is the water. The margin of 0.01 absorbs rounding, and
            // the normal keeps sloping and upright faces out.
            if (y < height - 0.29f && face.normal().y > 0.99f) return water;
            return y > height - 0.2f ? palette::whitewash : palette::stone;
        });
}

}  // namespace

Piece tower(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::plaster);
    // For a width of 6 and a height of 30 the shaft ends at 20.4 and the lantern at 25.5. The dome
    // is sized by the width and tops out near 29.3, just under the full height. The shaft has to
    // rise above the base of 4.2, so the height must exceed about 6.2.
    const float width = options.width, face = width / 2, shaft = options.height * 0.68f;
    const float lantern = options.height * 0.17f, lanternWidth = width * 0.56f;
    Piece piece;
    piece.addSolid(
        weathered(founded({width + 0.7f, 4.2f, width + 0.7f}).painted(palette::mudBrick)));
    piece.addSolid(slab({width, shaft - 4.2f, width}).moved(0, 4.2f, 0).painted(color));

    const Shape window = niche(0.7f, 2, palette::interior, palette::whitewash);
    // One side carries a single corner post; ringing the side four times fills the four corners.
    const Shape side =
        niche(1.6f, 2.9f, palette::teal, palette::whitewash).moved(0, 0, face + 0.35f) +
        window.moved(0, shaft * 0.3f, face) + window.moved(0.75f, shaft * 0.54f, face).mirrored() +
        clockFace(width * 0.25f).moved(0, shaft * 0.8f, face) +
        post(0.7f, shaft - 4.2f).moved(face - 0.2f, 4.2f, face - 0.2f).painted(palette::whitewash) +
        merlons(width + 1, 0.4f).moved(0, shaft + 0.9f, face + 0.45f).painted(palette::whitewash) +
        niche(1.2f, lantern * 0.55f, palette::interior, palette::terracotta)
            .moved(0, shaft + lantern * 0.3f, lanternWidth / 2);
    piece.body += side.ringed(4) + tileBand(width, shaft * 0.47f) + tileBand(width, shaft - 0.7f);
    piece.body +=
        (taperedBox({width + 0.3f, 0.9f, width + 0.3f}, Vec2{width + 1.4f})
             .moved(0, shaft + 0.45f, 0) +
         post(lanternWidth, lantern).moved(0, shaft, 0) +
         box({lanternWidth + 0.6f, 0.3f, lanternWidth + 0.6f}).moved(0, shaft + lantern, 0))
            .painted(palette::whitewash);
    piece.body += onionDome(lanternWidth * 0.56f, 10).moved(0, shaft + lantern + 0.15f, 0);
    // One unpainted post covers the lantern and the dome up to the full height.
    piece.block(post(lanternWidth, options.height - shaft).moved(0, shaft, 0));
    return piece;
}

Piece domedHall(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::whitewash);
    const float width = options.width, height = options.height, face = width / 2;
    const float radius = width * 0.3f;
    Piece piece;
    piece.addSolid(weathered(founded({width, height, width}).painted(color)));
    piece.body += founded({width + 0.3f, 0.7f, width + 0.3f}).painted(palette::stone);
    piece.body += tileBand(width, height - 0.8f);

    // Places a shape at 0.14 and 0.36 of the width on both sides of the middle. Windows and
    // fretwork share it and the same size of 1.3 by 3, so each screen lands on its window.
    const auto inEachBay = [&](const Shape& shape) {
        return shape.moved(width * 0.14f, 1.3f, face).repeated(2, {width * 0.22f, 0, 0}).mirrored();
    };
    const Shape windows = inEachBay(niche(1.3f, 3, palette::interior, palette::ochre));
    const Shape turret = (post(1.6f, 1.2f).painted(color) + onionDome(0.85f, 6).moved(0, 1.2f, 0))
                             .moved(face - 0.7f, height, face - 0.7f);
    // The drum has 12 sides and a radius of 0.95r, so its flats lie 0.95 times cos 15 degrees, or
    // 0.918r, from the axis. The factor 0.92 puts the window just outside them.
    const Shape drumWindow = archPanel(0.6f, 1.2f).moved(0, height + 0.7f, radius * 0.92f + 0.03f);
    piece.body += (windows + turret).ringed(4);
    piece.body += cylinder(radius * 0.95f, 2.4f, 12).moved(0, height + 1.2f, 0).painted(color) +
                  onionDome(radius, 16).moved(0, height + 2.4f, 0);
    // The merlons stop 1.6 short of each corner, clear of the turrets, which reach 1.5 in from it.
    piece.detail =
        merlons(width - 3.2f, 0.35f).moved(0, height, face - 0.2f).ringed(4).painted(color) +
        drumWindow.ringed(12).painted(palette::interior) + inEachBay(fretwork(1.3f, 3)).ringed(4);

    Piece portal =
        archway({.width = 6.4f, .depth = 1.6f, .height = height + 1.4f, .color = palette::plaster});
    portal.body +=
        panel(5.4f, height + 1).moved(0, height / 2 + 0.5f, -0.55f).painted(palette::paleTeal) +
        niche(2.4f, 3.8f, palette::darkWood, palette::whitewash).moved(0, 0, -0.55f);
    // Half the arch's depth of 1.6, so that its back rests against the wall of the hall.
    piece.add(portal, {0, 0, face + 0.8f});
    return piece;
}

Piece fountain(const PieceOptions& options) {
    const float radius = options.width / 2;
    const Shape pool = basin(radius, 0.85f, 8, palette::water);
    const Shape column =
        lathe({{0.6f, 0.5f}, {0.28f, 0.9f}, {0.22f, 1.6f}, {1.05f, 1.95f}, {1.05f, 2.08f}}, 8)
            .painted(palette::whitewash)
            .paintedFacing(axis::up, palette::water, 5) +
        lathe({{0.16f, 2}, {0.12f, 2.5f}, {0.32f, 2.75f}, {0, 3.2f}}, 6).painted(palette::teal);
    // The streams start inside the bowl's rim and end 1.54 out at y = 0.5, just under the water at
    // 0.55, so the basin has to be wider than that on the inside.
    const Shape spill =
        tube({{1, 2.02f, 0}, {1.3f, 1.8f, 0}, {1.48f, 1.2f, 0}, {1.54f, 0.5f, 0}}, 0.035f, 3);
    // 0.924 is the cosine of 22.5 degrees, which turns the radius into the distance to a flat of
    // the eight-sided basin.
    const Shape tile =
        panel(0.26f, 0.26f).turned(0, 0, 45).moved(-0.55f, 0.36f, radius * 0.924f + 0.04f);
    // Cylinders are centred on their middle, so the one 1.7 high reaches 0.85, level with the rim.
    return {.body = pool + column,
            .detail = spill.ringed(4).painted(lerp(palette::water, Color{}, 0.6f)) +
                      tile.repeated(3, {0.55f, 0, 0}).ringed(8).painted(palette::teal),
            .hull = cylinder(radius + 0.1f, 1.7f, 8) + cylinder(0.3f, 2, 5).moved(0, 1.8f, 0)};
}

Piece well(const PieceOptions&) {
    const Shape frame = post(0.14f, 2.3f).moved(0.95f, 0, 0).mirrored() +
                        rod({-1.15f, 1.8f, 0}, {1.15f, 1.8f, 0}, 0.07f, 5);
    // The fourth point, 0.15 below the ridge, makes the outline a thin chevron rather than a solid
    // wedge.
    const Shape gable = extrudeSide({{-0.9f, 2.15f}, {0, 2.7f}, {0.9f, 2.15f}, {0, 2.55f}}, 2.5f);
    const Shape bucket = rod({0, 1.8f, 0}, {0, 1.35f, 0}, 0.015f, 3).painted(palette::burlap) +
                         lathe({{0.12f, 1.1f}, {0.17f, 1.37f}}, 6).painted(palette::steel);
    return {
        .body = basin(0.95f, 0.9f, 9, palette::interior).varied(0.07f),
        .detail = frame.painted(palette::darkWood) + gable.painted(palette::terracotta) + bucket,
        .hull = cylinder(1.05f, 1.8f, 8)};
}

Piece watchtower(const PieceOptions& options) {
    constexpr float rail = 1, headroom = 2.7f, stairWidth = 1.9f;
    const float deck = options.height, half = options.width / 2, run = deck * 1.6f;
    const Color color = options.color.value_or(palette::mudBrick);
    Piece piece;
    piece.addSolid(weathered(founded({half * 2, deck, half * 2}).painted(color)));
    piece.body += box({half * 2 + 0.3f, 0.25f, half * 2 + 0.3f})
                      .moved(0, deck - 0.11f, 0)
                      .painted(palette::paleWood);
    const Shape breastwork =
        slab({half * 2, rail, 0.25f}).moved(0, deck, 0.12f - half).painted(color);
    // The breastwork is made for the back and turned to the two sides; the front stays open where
    // the stairs arrive.
    for (float turn : {0.0f, 90.0f, -90.0f}) piece.addSolid(breastwork.turned(0, turn, 0));
    piece.body += post(0.3f, headroom)
                      .moved(half - 0.1f, deck, half - 0.1f)
                      .ringed(4)
                      .painted(palette::darkWood);
    // A four-sided cone measures its radius to the corners, so the factor 1.414 sets the eaves 0.8
    // beyond the walls.
    piece.body +=
        cone((half + 0.8f) * 1.414f, 1.3f, 4).moved(0, deck + headroom, 0).painted(palette::olive);
    piece.detail = archPanel(0.45f, 1.2f)
                       .moved(0, deck * 0.5f, half + 0.03f)
                       .ringed(4)
                       .painted(palette::interior);
    piece.add(stairs({.width = stairWidth, .depth = run, .height = deck, .color = color}),
              {0, 0, half + run / 2});
    return piece;
}

}  // namespace content::scenery
