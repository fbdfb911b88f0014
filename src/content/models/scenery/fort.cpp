/*
 * Builds the large masonry: fortified walls and towers, a bridge, and ruins with columns. Bigger
 * works are stacked from smaller ones, such as the keep from two battlemented storeys and a round
 * tower, or the portico from columns, so the height where one part ends has to agree with where
 * the next is placed. Walls and battlements go into `body`, loose blocks, corbels and planks into
 * `detail`, and lit windows into `glow`. Helpers draw from their caller's generator, so their
 * number of draws shifts whatever the caller draws later.
 */
#include <cmath>

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

Color fortStone(const PieceOptions& options) {
    return options.color.value_or(palette::plaster);
}

/// Blocks that stand a little proud of a wall of `size`, which rises from y = 0 in the plane z = 0.
Shape ashlar(Vec2 size, Color color, Random& random) {
    // Courses start at 1.2 m and stop a block short of the top: a wall 4 m high gets six, from 1.2
    // to 3.45, and a very low one gets none.
    constexpr Vec2 block{0.9f, 0.45f};
    Shape blocks;
    for (float y = 1.2f; y < size.y - block.y; y += block.y) {
        // A fresh random start for each course keeps the joints from lining up. Centres stay a
        // block's length inside both ends, so no panel hangs over a corner.
        for (float x = block.x - size.x / 2 + random.value(); x < size.x / 2 - block.x;
             x += block.x) {
            // About one place in five gets a block; the rest stay plain wall.
            if (!random.chance(0.2f)) continue;
            blocks += panel(block.x - 0.06f, block.y - 0.06f)
                          .moved(x, y, 0.02f)
                          .painted(color.shaded(random.range(0.8f, 0.95f)));
        }
    }
    return blocks;
}

/// The raiders' colours, hanging from y = 0 and looking along +z.
Shape banner(float width, float length) {
    const float x = width / 2;
    // The fourth point lies half a width above the lower corners and cuts a notch between two
    // tails. For a banner of 1.2 by 3 m the tails end at -3 and the notch at -2.4.
    return extrude({{-x, 0}, {x, 0}, {x, -length}, {0, x - length}, {-x, -length}}, 0.06f)
               .painted(palette::enemyRed.shaded(0.8f)) +
           panel(x, x).turned(0, 0, 45).moved(0, -length * 0.4f, 0.06f).painted(palette::soot);
}

/// One battlemented storey of the keep, with lamps behind its windows.
Piece keepStorey(Vec3 size, Color color, Random& random) {
    Piece piece;
    piece.addSolid(founded(size).painted(color));
    // Centred on the wall's top, the flare reaches 0.35 m below and above it and widens by 0.45 m
    // on each side. The merlons stand on its upper edge.
    piece.body += taperedBox({size.x, 0.7f, size.z}, {size.x + 0.9f, size.z + 0.9f})
                      .moved(0, size.y, 0)
                      .painted(color.shaded(1.08f));
    for (int side = 0; side < 4; ++side) {
        // Odd sides run along z, so the wall's width and its distance from the centre swap their
        // axes.
        const float width = side % 2 ? size.z : size.x, face = (side % 2 ? size.x : size.z) / 2;
        const int windows = static_cast<int>(width / 3);
        // Going back half a step of 2.6 m for each gap centres the row: three windows stand at
        // -2.6, 0 and 2.6.
        const auto row = [&](const Shape& window) {
            return window.moved(-1.3f * (windows - 1), size.y - 3.3f, 0)
                .repeated(windows, {2.6f, 0, 0});
        };
        // Each side is made looking along +z, then pushed out by `face` and turned by the same
        // angle. Blocks at 0.02, surrounds at 0.05 and lights at 0.1 lie one in front of the
        // other, so none hides the light.
        piece.add(
            {.body =
                 merlons(width + 0.8f, 0.45f).moved(0, size.y + 0.35f, 0.2f).painted(color) +
                 row(archPanel(1.3f, 2.2f).moved(0, -0.15f, 0.05f)).painted(palette::terracotta),
             .detail = ashlar({width, size.y}, color, random),
             .glow = row(archPanel(0.8f, 1.75f).moved(0, 0, 0.1f))
                         .painted(palette::lamp)
                         .graded(palette::saffron, size.y - 1.5f, size.y - 4)},
            euler(0, 90.0f * side, 0) * axis::forward * face, 90.0f * side);
    }
    return piece;
}

/// A square pier that rises from `bed` through a bridge's parapet, whose top is at `top`, to
/// carry a torch: a plinth on the deck, a cornice in the coping's terracotta, and a stepped cap.
Piece bridgePier(float bed, float top, Color color) {
    constexpr float half = 0.45f, capTop = 0.45f;
    const Color stone = color.shaded(0.9f);
    Piece piece;
    // The shaft ends at `top` + 0.2, the cornice fills the next 0.1, and the cap runs from there
    // to `top` + `capTop`.
    piece.body = boxBetween({-half, bed, -half}, {half, top + 0.2f, half}, 0.05f).painted(stone) +
                 taperedBox({0.8f, capTop - 0.3f, 0.8f}, {0.56f, 0.56f}, 0.02f)
                     .moved(0, top + 0.3f + (capTop - 0.3f) / 2, 0)
                     .painted(color.shaded(1.05f));
    piece.block({-half, bed, -half}, {half, top + capTop, half});
    // The inlays need a `top` above 0.55. With 1.12, as the bridge passes, they run from y = 0.4
    // to 0.97, on the faces towards the deck and away from it.
    piece.detail = slab({1.06f, 0.1f, 1.06f}, 0.03f)
                       .moved(0, top + 0.2f, 0)
                       .painted(palette::terracotta)
                       .varied(0.06f) +
                   slab({1.02f, 0.28f, 1.02f}, 0.04f).painted(stone.shaded(0.92f)) +
                   panel(0.5f, top - 0.55f)
                       .moved(0, 0.4f + (top - 0.55f) / 2, half + 0.015f)
                       .turned(0, 90, 0)
                       .ringed(2)
                       .painted(stone.shaded(0.86f));
    piece.body = weathered(piece.body);
    return piece;
}

}  // namespace

Piece curtainWall(const PieceOptions& options) {
    constexpr float breastwork = 0.9f;
    Random random(options.seed);
    const Color color = fortStone(options);
    const float width = options.width, walk = options.height, face = options.depth / 2;
    Piece piece;
    piece.addSolid(weathered(founded({width, walk, options.depth})
                                 .painted(color)
                                 .paintedFacing(axis::up, palette::stone)));
    // Starts 0.3 m inside the wall, so that no seam shows at the walk, and ends at `breastwork`
    // above it, where the merlons begin. It stands on the +z side alone.
    piece.addSolid(slab({width, breastwork + 0.3f, 0.5f})
                       .moved(0, walk - 0.3f, face)
                       .painted(color.shaded(1.06f)));
    // The tapered skirt is centred at y = 0.2, so it reaches from 0.7 m below ground to 1.1 m
    // above and narrows to the wall's own depth there.
    piece.body +=
        merlons(width, 0.5f).moved(0, walk + breastwork, face).painted(color.shaded(1.06f)) +
        taperedBox({width, 1.8f, options.depth + 0.6f}, {width, options.depth})
            .moved(0, 0.2f, 0)
            .painted(palette::mudBrick);
    // The rounded count then shares the width evenly: 8 m gives six corbels 1.33 m apart, the
    // first half a step in from the end.
    const int corbels = roundToInt(width / 1.3f);
    // The blocks go on both long faces, the corbels under the breastwork in front, and the blind
    // arch is turned round to the back.
    piece.detail = ashlar({width, walk}, color, random).moved(0, 0, face).ringed(2) +
                   box({0.3f, 0.4f, 0.25f})
                       .moved((width / corbels - width) / 2, walk - 0.5f, face + 0.12f)
                       .repeated(corbels, {width / corbels, 0, 0})
                       .painted(palette::terracotta) +
                   archPanel(1.7f, 2.4f)
                       .moved(0, 1.1f, face + 0.04f)
                       .turned(0, 180, 0)
                       .painted(color.shaded(0.62f));
    piece.add(paving({.width = width - 1,
                      .depth = options.depth - 1.4f,
                      .color = color,
                      .seed = options.seed}),
              {0, walk, 0});
    // Drawn after the blocks, so whether a banner hangs depends on the wall's size as well as the
    // seed.
    if (random.chance(0.4f)) piece.body += banner(1.2f, 3).moved(0, walk + 0.3f, face + 0.3f);
    return piece;
}

Piece roundTower(const PieceOptions& options) {
    constexpr int sides = 12;
    const Color color = fortStone(options);
    const float radius = options.width / 2, height = options.height, shaft = radius * 0.86f;
    // A foot that narrows up to 0.35 of the height, a straight shaft, and a flare out to the full
    // radius 1 m below the top. The points keep rising only if the height is above about 3.7 m.
    const Shape drum = lathe({{radius * 1.08f, -2 * footing},
                              {shaft, height * 0.35f},
                              {shaft, height - 2.4f},
                              {shaft, height - 1.7f},
                              {radius, height - 1},
                              {radius, height}},
                             sides);
    const Shape stone = drum.paintedBy([&](const Face& face) {
        const float below = height - face.centre().y;
        // Picks the one ring between the profile points 2.4 and 1.7 m below the top, since its
        // face centres lie 2.05 m below.
        return below > 1.7f && below < 2.4f ? palette::terracotta : color;
    });
    // 0.966 is the cosine of 15 degrees, the distance from the axis to the middle of a flat side
    // when twelve corners lie at distance 1. Less half the merlon's depth, it sets the outer face
    // flush. It holds for twelve sides only, here and for the windows.
    const Shape merlon = slab({radius * 0.3f, 0.8f, 0.4f}).moved(0, height, radius * 0.966f - 0.2f);
    return {.body = weathered(stone.varied(0.04f) + merlon.ringed(sides).painted(color)),
            .glow = archPanel(0.35f, 1.2f)
                        .moved(0, height - 4.2f, shaft * 0.966f + 0.04f)
                        .ringed(4)
                        .painted(palette::saffron),
            .hull = drum};
}

Piece keep(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = fortStone(options);
    // Both storeys and the turret's foot are measured from `hall`: the second storey is 0.9 of it,
    // so the turret starts at 1.9 of it.
    const float hall = options.height * 0.36f, face = options.depth / 2;
    Piece piece = keepStorey({options.width, hall, options.depth}, color, random);
    piece.add(keepStorey({options.width * 0.55f, hall * 0.9f, options.depth * 0.8f}, color, random),
              {0, hall, 0});
    // The turret is given the height that remains plus 2 m. For a height of 20, the storeys end at
    // 7.2 and 13.68, and a turret of 8.32 ends at 22, which is where the fire is placed below; the
    // two must change together.
    piece.add(roundTower({.width = options.depth * 0.58f,
                          .height = options.height - hall * 1.9f + 2,
                          .color = color}),
              {0, hall * 1.9f, 0});

    piece.add(fire(6.5f), {0, options.height + 2, 0});
    // Surround, door and the dark line between the leaves each lie further out than the last, so
    // that they do not share a plane.
    piece.body += archPanel(4.4f, 5.2f).moved(0, 0, face + 0.06f).painted(palette::terracotta) +
                  archPanel(3.4f, 4.5f).moved(0, 0, face + 0.1f).painted(palette::darkWood) +
                  panel(0.08f, 4.4f).moved(0, 2.2f, face + 0.13f).painted(palette::soot) +
                  banner(1.6f, 4).moved(options.width * 0.2f, 5.2f, face + 0.1f).mirrored();
    piece.body = weathered(piece.body);
    return piece;
}

Piece bridge(const PieceOptions& options) {
    constexpr int arches = 3;
    constexpr float deck = 0.12f, parapet = 1, pier = 1.8f;
    Random random(options.seed);
    const Color color = options.color.value_or(palette::stone);
    // Heights are measured from the road, so the bed is negative.
    const float end = options.depth / 2, edge = options.width / 2, bed = -options.height - footing,
                span = options.depth / arches;
    // One outline holds the whole side. After the lower corner at +`end` the arches follow from
    // that end back to the other, so the line goes round without crossing itself.
    Outline side{{-end, bed}, {-end, deck}, {end, deck}, {end, bed}};
    // With a depth of 18 m each span is 6 m and each arch 4.2 m wide, leaving 1.8 m of stone
    // between arches and 0.9 m at the ends.
    for (int i = 0; i < arches; ++i) {
        for (Vec2 point : archOutline(span - pier, -bed - 0.7f))
            side.push_back(point + Vec2{end - span * (i + 0.5f), bed + 0.1f});
    }
    const Shape masonry = extrudeSide(side, options.width);
    Piece piece{.body = masonry.painted(color).paintedFacing(axis::up, palette::darkWood),
                .hull = masonry};
    // The planks are fitted to a whole number over the length. The 0.04 m left between them lets
    // the dark painted deck show through.
    const int planks = roundToInt(options.depth / 0.5f);
    const float pitch = options.depth / planks;
    piece.detail = panel(options.width - 1, pitch - 0.04f)
                       .turned(-90, 0, 0)
                       .moved(0, deck + 0.015f, pitch / 2 - end)
                       .repeated(planks, {0, 0, pitch})
                       .painted(palette::paleWood)
                       .varied(0.2f);
    for (float x : {0.2f - edge, edge - 0.2f}) {
        piece.addSolid(
            slab({0.5f, parapet, options.depth}).moved(x, deck, 0).painted(color.shaded(1.1f)));
        // The blocks are made for a wall that looks along +z, so they are set on both faces of the
        // parapet, turned towards x and only then moved to its side. Lowering by 1 and scaling by
        // 0.8 puts the courses from 1.2 and 1.65 at 0.16 and 0.52, within the parapet.
        piece.detail += slab({0.64f, 0.1f, pitch * 2 - 0.05f})
                            .moved(x, deck + parapet, pitch - end)
                            .repeated(planks / 2, {0, 0, pitch * 2})
                            .painted(palette::terracotta)
                            .varied(0.08f) +
                        ashlar({options.depth, 2.5f}, color, random)
                            .moved(0, -1, 0.25f)
                            .ringed(2)
                            .turned(0, 90, 0)
                            .moved(x, 0, 0)
                            .scaled({1, 0.8f, 1}) +
                        slab({0.14f, 0.16f, options.depth - 0.9f})
                            .moved(x + std::copysign(0.27f, x), deck - 0.3f, 0)
                            .painted(color.shaded(1.12f));
        // One more pier than arches: at both ends and over the stone between two arches.
        for (int i = 0; i <= arches; ++i) {
            const Vec3 at{x, 0, i * span - end};
            piece.add(bridgePier(bed, deck + parapet, color), at);
            // The 0.45 repeats bridgePier()'s `capTop`, so that the torch stands on the cap.
            piece.add(torch({.height = 0.9f}), at + axis::up * (deck + parapet + 0.45f));
        }
    }
    return piece;
}

Piece column(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = options.color.value_or(palette::canvas);
    // Even seeds give a whole column; odd ones give a stump of 0.3 to 0.65 of the height, with
    // rough sides and a fallen drum beside it.
    const bool whole = options.seed % 2 == 0;
    const float height = options.height * (whole ? 1 : random.range(0.3f, 0.65f));
    const Shape shaft =
        lathe({{0.55f, 0.4f}, {0.42f, 0.65f}, {0.41f, height * 0.6f}, {0.37f, height}}, 8);
    Piece piece{.body =
                    founded({1.2f, 0.4f, 1.2f}) + shaft.jittered(whole ? 0 : 0.05f, options.seed)};
    // The capital is 0.5 m high and centred 0.25 m above the shaft, so a whole column ends at
    // `height` + 0.5. portico() counts on that for its `top`.
    piece.body += whole ? taperedBox({0.7f, 0.5f, 0.7f}, {1.2f, 1.2f}).moved(0, height + 0.25f, 0)
                        : cylinder(0.38f, 0.9f, 8).turned(90, 35, 0).moved(1.1f, 0.05f, 0.5f);
    piece.body = weathered(piece.body.painted(color).varied(0.07f));
    piece.block(post(0.8f, height));
    return piece;
}

Piece portico(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::canvas);
    // A width of 10 m gives three bays, hence four columns, at -5, -1.67, 1.67 and 5.
    const int bays = std::max(1, roundToInt(options.width / 3.4f));
    const float x = options.width / 2, top = options.height + 0.5f;
    Piece piece;
    for (int i = 0; i <= bays; ++i) {
        // No seed is passed, so all columns are alike, and they reach the beam only if the default
        // seed is even.
        piece.add(column({.height = options.height, .color = color}),
                  {options.width * i / bays - x, 0, 0});
    }
    // Rises from the left end to the middle, then breaks off. With `x` = 5 it peaks at 2.7, drops
    // from 2.2 to 1.2 near x = 1, and ends at 2.75, leaving the rest of the beam bare.
    const Outline brokenGable{{-x - 0.8f, 0.7f}, {0, 0.7f + x * 0.4f}, {x * 0.2f, 0.7f + x * 0.3f},
                              {x * 0.25f, 1.2f}, {x * 0.5f, 1.1f},     {x * 0.55f, 0.7f}};
    piece.body += (slab({options.width + 1.2f, 0.7f, 1}, 0.06f) + extrude(brokenGable, 1.2f))
                      .moved(0, top, 0)
                      .painted(color)
                      .varied(0.05f);
    // Four diamonds to a bay and one to close the row, so that one falls on the axis of each
    // column. They lie 0.02 m in front of the beam, and ringed() repeats them behind.
    piece.detail += panel(0.3f, 0.3f)
                        .turned(0, 0, 45)
                        .moved(-x, top + 0.35f, 0.52f)
                        .repeated(bays * 4 + 1, {options.width / bays / 4, 0, 0})
                        .ringed(2)
                        .painted(palette::teal);
    return piece;
}

}  // namespace content::scenery
