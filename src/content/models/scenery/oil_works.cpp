/*
 * Builds the equipment of an oil plant: tanks, pipes, a pipe rack, a flare stack and a refinery
 * column. Round bodies are profiles spun about the y axis, and those that lie down are turned by
 * 90 degrees afterwards. The helpers make parts round the origin, and the props move them up or
 * out. The storage tank alone draws random numbers, in the order of shell paint, stencil and rust
 * streaks, so a new draw in between changes what follows. The pipeline uses just the parity of its
 * seed.
 */
#include <cmath>

#include "content/models/scenery/steelwork.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr std::array pipePaints{palette::steel, palette::teal, palette::saffron};

/// A length of pipe along x, with a flange at its middle.
Piece pipe(float length, float radius, Color color) {
    // Both parts are built upright and laid along x by the turn about z. The flange is a quarter
    // wider than the pipe, so it stands out from it.
    return {
        .body = hoop(radius, -length / 2, length / 2, 6).turned(0, 0, 90).painted(color),
        .detail = cylinder(radius * 1.25f, 0.12f, 6).turned(0, 0, 90).painted(color.shaded(0.7f))};
}

/// A stem and handwheel that stand on y = 0.
Shape valve() {
    return post(0.09f, 0.4f).painted(palette::gunMetal) +
           (hoop(0.24f, 0.38f, 0.44f, 6).twoSided() + box({0.44f, 0.04f, 0.05f}).moved(0, 0.41f, 0))
               .painted(palette::terracotta);
}

/// A round walkway with a rail, on y = 0.
Shape gallery(float radius, int sides) {
    // A hoop is a bare shell, so twoSided() is what lets the rail show from the inside as well.
    return cylinder(radius, 0.14f, sides).painted(palette::gunMetal) +
           (hoop(radius, 0.92f, 1, sides).twoSided() +
            post(0.06f, 1).moved(0, 0, radius * 0.93f).ringed(sides))
               .painted(palette::saffron);
}

/// Welded seams round a tank of `sides`, and the rust that has run down from its rim.
Shape tankWear(float radius, float height, int sides, Color color, Random& random) {
    // The cosine gives the distance to the flat of a side instead of a corner. For 20 sides and a
    // radius of 5 that is 4.94, and 0.02 more keeps the streaks in front of the shell. They start
    // at 0.7 of the height, where storageTank() begins its teal band.
    const float face = radius * std::cos(toRadians(180.0f / sides)) + 0.02f, top = height * 0.7f;
    Shape wear = hoop(radius + 0.015f, 0, 0.05f, sides)
                     .moved(0, top / 3, 0)
                     .repeated(2, {0, top / 3, 0})
                     .painted(color.shaded(0.78f));
    for (int side = 0; side < sides; ++side) {
        const float x = random.range(-0.7f, 0.5f);
        Shape streak;
        // Braces evaluate from left to right, so the corners draw their numbers in a fixed order.
        streak.addFace({{x, top, face},
                        {x + 0.1f, top - random.range(0.6f, 2.8f), face},
                        {x + random.range(0.15f, 0.35f), top, face}},
                       lerp(color, palette::copper, 0.45f));
        wear += streak.turned(0, 360.0f * side / sides, 0);
    }
    return wear;
}

/// Treads that wind a quarter of the way round a tank.
Shape windingStair(float radius, float height) {
    // The loop divides by this count, so the height has to round to at least one tread.
    const int treads = roundToInt(height / 0.4f);
    Shape stair;
    Polyline rail;
    for (int i = 0; i <= treads; ++i) {
        // A height of 8 makes 20 steps of 5 degrees, from 40 to 140, with a tread at both ends.
        // That range keeps the stair clear of the stencils and round covers that storageTank()
        // puts at 0 and 180.
        const Quat turn = euler(0, 40 + 100.0f * i / treads, 0);
        const float y = height * i / treads;
        stair += box({0.6f, 0.07f, 0.8f})
                     .moved(0, y, radius + 0.35f)
                     .turned(turn)
                     .painted(palette::gunMetal);
        if (i % 3 != 0) continue;
        // Pushed before the post is built, because the post hangs from rail.back(). The tread
        // beneath reaches 0.75 out as well, so the post stands on its outer edge.
        rail.push_back(turn * Vec3{0, y + 1, radius + 0.75f});
        stair += rod(rail.back() - axis::up, rail.back(), 0.035f, 3).painted(palette::saffron);
    }
    const Shape bar = tube(rail, 0.045f, 3).painted(palette::saffron);
    return stair + bar.repeated(3, {0, -0.5f, 0});
}

}  // namespace

Piece storageTank(const PieceOptions& options) {
    constexpr int sides = 20;
    Random random(options.seed);
    const float radius = options.width / 2, height = options.height;
    const Color color = options.color.value_or(palette::whitewash);
    // The rings at 0.7 and 0.84 split the wall there, so the faces between them have their centres
    // at 0.77 and can be picked out for the teal band.
    const Shape shell = lathe({{radius, 0},
                               {radius, height * 0.3f},
                               {radius, height * 0.7f},
                               {radius, height * 0.84f},
                               {radius, height},
                               {0, height + radius * 0.2f}},
                              sides)
                            .without(-axis::up)
                            .paintedBy([&](const Face& face) {
                                const float up = face.centre().y / height;
                                if (up > 0.7f && up < 0.84f) return palette::teal;
                                return lerp(color, palette::rust, random.range(0.0f, 0.09f));
                            });
    // The hull leaves out the stair and the fittings: a wall 0.1 outside the shell, under a cone
    // with the rise of the roof.
    Piece piece{.body = weathered(shell),
                .hull = hoop(radius + 0.1f, 0, height, sides) +
                        cone(radius, radius * 0.2f, sides).moved(0, height, 0)};
    piece.body += lathe({{radius + 0.3f, -footing}, {radius + 0.25f, 0.3f}}, sides)
                      .painted(palette::concrete) +
                  hoop(radius + 0.08f, height - 0.2f, height + 0.15f, sides)
                      .twoSided()
                      .painted(palette::steel) +
                  stencil(random.range(2, 10), height * 0.26f)
                      .moved(0, height * 0.5f, radius + 0.02f)
                      .ringed(2)
                      .painted(palette::gunMetal);
    piece.detail = windingStair(radius, height) + tankWear(radius, height, sides, color, random) +
                   (cylinder(0.5f, 0.5f, 8).turned(90, 0, 0).moved(0, 1.1f, radius).ringed(2) +
                    lathe({{0.3f, 0}, {0.3f, 0.9f}, {0.6f, 0.9f}, {0, 1.2f}}, 6)
                        .moved(0, height + radius * 0.17f, 0))
                       .painted(palette::steel);
    return piece;
}

Piece fuelTank(const PieceOptions& options) {
    constexpr float radius = 1.15f, axle = 1.6f;
    const float end = options.width / 2;
    // Drawn upright, laid along x and then lifted, in that order, since the turn is about the
    // origin. The tapered ends take 0.5 each, so the width has to exceed 1.
    const Shape vessel =
        lathe({{0.45f, -end}, {radius, 0.5f - end}, {radius, end - 0.5f}, {0.45f, end}}, 10)
            .turned(0, 0, 90)
            .moved(0, axle, 0);
    // The saddles reach up to 1.0, well past the vessel's belly at about 0.45, so they hold it
    // without a gap.
    const Shape saddles =
        taperedBox({0.5f, 1.1f, 2.2f}, {0.4f, 1.8f}).moved(end * 0.55f, 0.45f, 0).mirrored();
    Piece piece{
        .body = weathered(vessel.painted(options.color.value_or(palette::steel.shaded(1.3f)))) +
                saddles.painted(palette::concrete),
        .hull = vessel + saddles};
    piece.detail = hoop(radius + 0.03f, -0.12f, 0.12f, 10)
                       .turned(0, 0, 90)
                       .moved(end * 0.55f, axle, 0)
                       .mirrored()
                       .painted(palette::teal) +
                   cylinder(0.35f, 0.4f, 6).moved(0, axle + radius, 0).painted(palette::gunMetal) +
                   valve().moved(end * 0.3f, axle + radius - 0.1f, 0) +
                   ladder(2.8f).moved(-0.6f, 0, radius).painted(palette::saffron);
    return piece;
}

Piece pipeline(const PieceOptions& options) {
    const float end = options.width / 2;
    Piece piece;
    // The upper pipe tops out at 0.78 + 0.3 = 1.08, the height given to block below. The lower one
    // ends at 0.46, 2 cm beneath it.
    piece.add(pipe(options.width, 0.3f, options.color.value_or(palette::steel)), {0, 0.78f, 0});
    piece.add(pipe(options.width, 0.2f, palette::rust), {0, 0.26f, 0});
    piece.body +=
        founded({0.5f, 1.14f, 0.8f}).moved(end - 0.25f, 0, 0).mirrored().painted(palette::concrete);
    // Odd seeds get a valve, whose foot at y = 1 is sunk into the top of the upper pipe.
    if (options.seed % 2) piece.detail += valve().moved(0.6f, 1, 0);
    piece.block({-end, 0, -0.3f}, {end, 1.08f, 0.3f});
    return piece;
}

Piece pipeRack(const PieceOptions& options) {
    const float x = options.width / 2 - 0.15f, height = options.height;
    Piece piece;
    for (float end : {-x, x}) {
        for (float z : {-0.9f, 0.9f})
            piece.addSolid(founded({0.24f, height, 0.24f}).moved(end, 0, z).painted(palette::rust));
    }
    piece.body += (box({0.26f, 0.26f, 2.4f}).moved(x, height, 0) +
                   beam({x, height - 1.2f, 0.9f}, {x - 1.2f, height, 0.9f}, Vec2{0.12f})
                       .mirrored(axis::forward))
                      .mirrored()
                      .painted(palette::rust) +
                  box({options.width, 0.2f, 0.14f})
                      .moved(0, height, 0.9f)
                      .mirrored(axis::forward)
                      .painted(palette::rust);
    for (int i = 0; i < 3; ++i) {
        const float radius = 0.34f - 0.07f * i;
        // Adding the radius rests pipes of 0.34, 0.27 and 0.2 on one level, the top of the long
        // beams. They lie at z = -0.65, 0.05 and 0.75.
        piece.add(pipe(options.width, radius, pipePaints[i]),
                  {0, height + 0.1f + radius, 0.7f * i - 0.65f});
    }
    return piece;
}

Piece flareStack(const PieceOptions& options) {
    constexpr int bands = 9;
    const float height = options.height;
    Piece piece = lattice(options.width, 1.8f, height * 0.8f, 7, palette::gunMetal);
    // The number of bands is odd, so both ends come out terracotta. At a height of 45 each band is
    // 5 high.
    for (int i = 0; i < bands; ++i) {
        piece.body += hoop(0.6f, height * i / bands, height * (i + 1) / bands, 8)
                          .painted(i % 2 ? palette::whitewash : palette::terracotta);
    }
    piece.body += gallery(2, 8).moved(0, height * 0.8f, 0) +
                  lathe({{0.6f, 0}, {0.95f, 0.6f}, {0.95f, 1.3f}}, 8)
                      .moved(0, height, 0)
                      .painted(palette::soot);
    piece.block(post(1.1f, height));
    // The flames start 0.2 below the lip of the burner, which ends at height + 1.3.
    piece.add(fire(6.5f), {0, height + 1.1f, 0});
    piece.motions.push_back(drifting({0, height + 5, 0}, effects::plume()));
    return piece;
}

Piece refineryColumn(const PieceOptions& options) {
    constexpr int sides = 12;
    const float radius = options.width / 2, height = options.height, neck = radius * 0.72f;
    // The vessel narrows between 0.42 and 0.5 of its height. The gallery at 0.36 is therefore
    // sized for the wide part and the one at 0.82 for the neck; moving either across that span
    // needs the other radius.
    const Shape vessel = lathe({{radius, 0},
                                {radius, height * 0.42f},
                                {neck, height * 0.5f},
                                {neck, height - 1},
                                {neck * 0.7f, height - 0.3f},
                                {0, height}},
                               sides);
    Piece piece{
        .body = weathered(
            vessel.painted(options.color.value_or(palette::steel.shaded(1.35f))).varied(0.04f)),
        .hull = vessel};
    piece.body += lathe({{radius + 0.2f, -footing}, {radius + 0.15f, 1.1f}}, sides)
                      .painted(palette::concrete) +
                  hoop(neck + 0.04f, height * 0.64f, height * 0.72f, sides).painted(palette::teal) +
                  gallery(radius + 0.9f, 8).moved(0, height * 0.36f, 0) +
                  gallery(neck + 0.9f, 8).moved(0, height * 0.82f, 0);
    const float riser = radius + 0.35f;
    // The pipe leaves the top, arches over and drops beside the vessel. Its axis is 0.35 out from
    // the wide part, which leaves 0.13 beyond its own radius of 0.22.
    piece.body += tube({{0, height - 0.2f, 0},
                        {0.4f, height + 0.7f, 0},
                        {riser - 0.4f, height + 0.7f, 0},
                        {riser, height, 0},
                        {riser, 0, 0}},
                       0.22f, 5)
                      .painted(palette::rust);
    // At a height of 20 the ladder is 8 tall and so passes the lower gallery's deck at 7.2.
    piece.detail = ladder(height * 0.4f).moved(0, 0, radius + 0.2f).painted(palette::saffron);
    return piece;
}

}  // namespace content::scenery
