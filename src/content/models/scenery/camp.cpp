/*
 * Makes the lights and shelter of a camp: campfire, brazier, torch, a string of lanterns and a
 * round tent. Flames are separate fire pieces added at a height that suits their holder, while
 * lanterns and the tent's doorway go into glow. Several uprights start below y = 0, so uneven
 * ground does not bare their ends.
 */
#include <cmath>

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

Piece campfire(const PieceOptions& options) {
    const Shape ring = rock({0.4f, 0.3f, 0.34f}, options.seed, 4).moved(0, 0.05f, 0.7f).ringed(9);
    const Shape logs = rod({0, 0, 0.55f}, {0, 0.4f, 0}, 0.07f, 4).ringed(5);
    // The legs lean 0.1 past the middle, so they cross near the top.
    const Shape tripod = rod({0, 0, 0.95f}, {0, 1.8f, -0.1f}, 0.03f, 3).ringed(3);
    Piece piece{.detail = ring.painted(palette::stone).varied(0.12f) +
                          (logs + tripod).painted(palette::darkWood) +
                          cylinder(0.62f, 0.06f, 7).painted(palette::soot)};
    piece.add(fire(1.15f), {0, 0.08f, 0});
    return piece;
}

Piece brazier(const PieceOptions&) {
    Piece piece{.body = (lathe({{0.15f, 0.85f}, {0.45f, 1.05f}, {0.5f, 1.25f}}, 6) +
                         rod({0, -0.1f, 0.4f}, {0, 0.95f, 0.15f}, 0.04f, 3).ringed(3))
                            .painted(palette::darkMetal)};
    piece.add(fire(0.95f), {0, 1.2f, 0});
    // A plain post as wide as the bowl stands in for the open bowl and its thin legs.
    piece.block(post(0.55f, 1.25f));
    return piece;
}

Piece torch(const PieceOptions& options) {
    Piece piece{
        .body = rod({0, -0.3f, 0}, {0, options.height, 0}, 0.05f, 4).painted(palette::darkWood) +
                lathe({{0.05f, -0.25f}, {0.15f, 0.05f}}, 5)
                    .moved(0, options.height, 0)
                    .painted(palette::darkMetal)};
    piece.add(fire(0.6f), {0, options.height, 0});
    return piece;
}

Piece lanterns(const PieceOptions& options) {
    const float x = options.width / 2;
    const Polyline line = sagging({-x, options.height, 0}, {x, options.height, 0}, 0.6f,
                                  roundToInt(options.width / 1.3f));
    Piece piece{.detail = tube(line, 0.02f, 3).painted(palette::soot), .flimsy = true};
    for (float end : {-x, x})
        piece.addSolid(founded({0.12f, options.height + 0.2f, 0.12f})
                           .moved(end, 0, 0)
                           .painted(palette::darkWood));
    // Skips both ends of the line, where the poles stand.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        piece.glow += lathe({{0.05f, -0.36f}, {0.13f, -0.22f}, {0, 0}}, 4)
                          .moved(line[i])
                          .painted(i % 2 ? palette::lamp : palette::hazardYellow);
    }
    return piece;
}

Piece pavilion(const PieceOptions& options) {
    constexpr int sides = 12;
    Random random(options.seed);
    // The argument of value_or is worked out even when a colour is given, so the rug below gets
    // the generator in the same state either way.
    const Color color = options.color.value_or(anyCloth(random));
    const float radius = options.width / 2, eave = options.height * 0.55f;
    const Shape wall = lathe({{radius, -0.3f}, {radius * 0.95f, eave}}, sides);
    const Shape roof = lathe({{radius * 1.06f, eave - 0.3f},
                              {radius * 1.06f, eave},
                              {radius * 0.4f, options.height * 0.78f},
                              {0, options.height}},
                             sides);
    const Shape striped = roof.paintedBy([&](const Face& face) {
        // A side spans 30 degrees, so faces centred at 0, 30 and 60 give 12, 13 and 14 and take
        // turns in colour. Faces one above another share a bearing, which carries a stripe from
        // valance to peak. The number of sides must stay even for the stripes to close.
        const float bearing = toDegrees(std::atan2(face.centre().x, face.centre().z)) + 360;
        return roundToInt(bearing * sides / 360) % 2 ? palette::canvas : color;
    });
    Piece piece{.body = weathered(wall.painted(palette::canvas).varied(0.06f)) + striped,
                .hull = wall + roof};
    // The flat of a twelve-sided wall is cos 15 = 0.966 of the radius away, and 0.03 more keeps
    // the doorway in front of it. Another number of sides needs another factor.
    const float door = radius * 0.966f + 0.03f;
    piece.glow.addFace({{-0.6f, 0, door}, {0.6f, 0, door}, {0, eave - 0.1f, door - 0.1f}},
                       palette::saffron);
    // The turn of 30 degrees puts the six ropes at 30, 90 and so on, which leaves the door at 0
    // clear.
    piece.detail = rod({0, eave, radius}, {0, -0.1f, radius + 1.1f}, 0.02f, 3)
                       .turned(0, 30, 0)
                       .ringed(6)
                       .painted(palette::burlap) +
                   post(0.07f, 0.6f).moved(0, options.height - 0.1f, 0).painted(palette::brass) +
                   rug(1.5f, 2.2f, random).turned(-90, 0, 0).moved(0, 0.02f, door);
    return piece;
}

}  // namespace content::scenery
