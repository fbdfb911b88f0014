/*
 * Builds the props of a freight yard, from stacked containers to a tanker, as Piece objects
 * standing on y = 0. The functions assemble simple shapes round the origin and get the other sides
 * from mirrored and ringed copies, so a shape must be in its place relative to the origin before
 * it is copied. Body and detail hold what is seen, hull and block what others run into. Markings
 * lie a few hundredths outside the surface they decorate, so their offsets must change with its
 * size. The crane reuses the container as its load.
 */
#include "content/models/scenery/steelwork.h"

namespace content::scenery {

using namespace engine;

namespace {

Piece oneContainer(Vec3 size, Color color, Random& random) {
    const float x = size.x / 2, z = size.z / 2;
    // Rails, corner posts and number stand 0.02, 0.03 and 0.04 outside the wall, so that no two of
    // them share a plane and flicker. At a height of 2.6 the rails are centred at 0.08 and 2.52,
    // flush with floor and roof.
    const Shape side =
        ribs(size.x - 0.5f, size.y - 0.4f, 0.42f).moved(0, 0.2f, z).painted(color.shaded(0.76f)) +
        stencil(random.range(20, 100), 0.5f)
            .moved(x - 1, size.y - 0.7f, z + 0.04f)
            .painted(palette::canvas) +
        (panel(size.x, 0.16f).moved(0, 0.08f, z + 0.02f).repeated(2, {0, size.y - 0.16f, 0}) +
         panel(0.16f, size.y).moved(x - 0.08f, size.y / 2, z + 0.03f).mirrored())
            .painted(color.shaded(0.62f));
    // Here z is half the depth, so this is one leaf of two: at a depth of 2.5 it is 1.05 wide and
    // runs from 0.03 to 1.08, which leaves a slit of 0.06 once mirrored. The doors are modelled
    // facing z, as far out as the end wall, and the quarter turn below takes them there.
    const Shape doors =
        panel(z - 0.2f, size.y - 0.4f)
            .moved(z / 2 - 0.07f, size.y / 2, x + 0.02f)
            .mirrored()
            .painted(color.shaded(0.8f)) +
        (panel(0.05f, size.y - 0.2f).moved(0.25f, size.y / 2, x + 0.05f).repeated(2, {0.5f, 0, 0}) +
         panel(0.3f, 0.06f).moved(0.38f, 1.1f, x + 0.06f))
            .mirrored()
            .painted(palette::concrete);
    Piece piece{.detail = weathered(side.ringed(2) + doors.turned(0, 90, 0).ringed(2))};
    piece.body = weathered(box(size).standing().painted(color).paintedFacing(
        axis::up, lerp(color, palette::sand, 0.3f)));
    // A little more than shows, or a man on the roofs would drop through the crack between two.
    piece.block(box(size + Vec3{0.12f, 0, 0.14f}).standing());
    return piece;
}

/// Diamond netting of `size`, standing on y = 0 in the plane z = 0.
Shape netting(Vec2 size) {
    constexpr float pitch = 0.42f;
    constexpr Vec3 wire{0.028f, 0, 0};
    Shape wires;
    for (int strand = 1; strand * pitch < size.x + size.y; ++strand) {
        // Where the 45-degree strand would meet y = 0, counted from the left edge; low and high
        // then cut it to the rectangle. In a net of 4 by 2 the first strand starts at -1.58, so it
        // enters at the left edge 1.58 up and leaves through the top 0.42 along. The last, strand
        // 14, starts at 3.88 and rises only 0.12 before the right edge.
        const float start = strand * pitch - size.y;
        const float low = std::max(0.0f, -start), high = std::min(size.y, size.x - start);
        const Vec3 from{start + low - size.x / 2, low, 0}, to{start + high - size.x / 2, high, 0};
        // A single triangle, 0.045 wide at its lower end and tapering to a point, does for a whole
        // wire. Mirroring adds the strands that cross it.
        wires.addFace({from, from + wire * 1.6f, to});
    }
    return wires.mirrored().twoSided();
}

}  // namespace

Piece container(const PieceOptions& options) {
    using namespace palette;
    constexpr std::array paints{teal, terracotta, indigo, saffron, paleTeal, olive, canvas, plum};
    Random random(options.seed);
    // Neighbours set options.width apart show a gap of 0.08, but their collision boxes, 0.12 wider
    // than this, overlap by 0.04. In depth the extra 0.14 just closes the gap when two neighbours
    // are shifted 0.07 away from each other.
    const Vec3 size{options.width - 0.08f, options.height, options.depth};
    Piece piece;
    for (int tier = 0; tier < std::max(1, options.storeys); ++tier) {
        // A step of 3 through eight paints repeats none before the ninth tier: seed 0 gives teal,
        // saffron, canvas, terracotta. A colour in the options paints all tiers alike.
        const Color color =
            options.color.value_or(paints[(options.seed + tier * 3) % paints.size()]);
        piece.add(oneContainer(size, color, random),
                  {0, size.y * tier, random.range(-0.07f, 0.07f)});
    }
    return piece;
}

Piece gantryCrane(const PieceOptions& options) {
    const float x = options.width / 2, z = options.depth / 2, height = options.height;
    const Shape legs =
        beam({x, -0.3f, z}, {x, height, 0.6f}, Vec2{0.55f}).mirrored().mirrored(axis::forward);
    // The girders reach 1.5 past the legs at either end. The legs lean inwards, so halfway up they
    // are about z + 0.6 apart, which is the length of the cross beams: 3.6 at a depth of 6.
    const Shape girders =
        box({options.width + 3, 1, 0.5f}).moved(0, height + 0.3f, 0.7f).mirrored(axis::forward) +
        box({0.4f, 0.4f, z + 0.6f}).moved(x, height / 2, 0).mirrored();
    // Only the legs go into the hull; the girders and the cross beams are just for show.
    Piece piece{.body = weathered((legs + girders).painted(palette::saffron)), .hull = legs};
    piece.body += chevrons(3, 0.9f).moved(x, height + 0.3f, 0.98f).mirrored().ringed(2) +
                  box({2.6f, 1.5f, 2.4f}, 0.15f).moved(0, height + 1.3f, 0).painted(palette::teal) +
                  rod({2, height - 3.4f, 0}, {0.6f, height + 0.6f, 0}, 0.05f, 3)
                      .mirrored()
                      .painted(palette::soot);
    // The load is 2.6 tall, so with its floor at height - 6 its roof is at height - 3.4, where the
    // ropes above end. Change these together, and keep the crane taller than 6 or the load sinks
    // into the ground.
    piece.add(container({.width = 6, .depth = 2.5f, .height = 2.6f, .seed = options.seed}),
              {0, height - 6, 0});
    return piece;
}

Piece wireFence(const PieceOptions& options) {
    constexpr float plinth = 0.45f;
    const float x = options.width / 2, height = options.height;
    const Vec3 tip{-x, height + 0.5f, 0.4f};
    // Serves as the visible top rail and, repeated downwards, as the hull. At a height of 2.45 the
    // four copies are at 2.45, 1.95, 1.45 and 0.95, the lowest one step above the plinth.
    const Shape bar = rod({-x, height, 0}, {x, height, 0}, 0.04f, 3);
    // Walkers are stopped by a few thin bars, so that shots pass through the netting.
    Piece piece{.hull = bar.repeated(4, {0, (plinth - height) / 4, 0}), .flimsy = true};
    piece.addSolid(founded({options.width, plinth, 0.3f}).painted(palette::concrete));
    // Only the left end has a post and a strut; in a row, the next fence to the right closes this
    // one's open end.
    piece.body += (post(0.13f, height).moved(-x, 0, 0) + rod({-x, height, 0}, tip, 0.05f, 3) + bar)
                      .painted(palette::gunMetal);
    // The two strands above the netting run through the tip of the strut and through its middle,
    // 0.25 lower and 0.2 further back.
    piece.detail = (netting({options.width, height - plinth}).moved(0, plinth, 0) +
                    panel(options.width, 0.025f)
                        .twoSided()
                        .moved(0, tip.y, tip.z)
                        .repeated(2, {0, -0.25f, -0.2f}))
                       .painted(palette::gunMetal.shaded(1.3f));
    if (options.seed % 7 == 0) piece.detail += chevrons(1.2f, 0.6f).moved(0, 1.6f, 0.03f).ringed(2);
    return piece;
}

Piece depotGate(const PieceOptions& options) {
    // The pillars are 1.2 wide, so this puts their inner faces at width / 2 and leaves exactly
    // options.width to pass through.
    const float x = options.width / 2 + 0.6f, height = options.height;
    Piece piece;
    for (float side : {-x, x}) {
        piece.addSolid(
            weathered(founded({1.2f, 3.2f, 1.2f}).moved(side, 0, 0).painted(palette::concrete)));
        piece.add(lattice(0.7f, 0.7f, height - 2, 4, palette::gunMetal), {side, 3.2f, 0});
        // Ringed round the origin first and moved to the pillar afterwards; the other way round,
        // the copies would circle the middle of the gate.
        piece.detail += chevrons(1.2f, 0.8f).moved(0, 1.1f, 0.62f).ringed(4).moved(side, 0, 0);
    }
    const Shape drop = extrude({{0, 0.75f},
                                {0.42f, -0.05f},
                                {0.36f, -0.4f},
                                {0, -0.58f},
                                {-0.36f, -0.4f},
                                {-0.42f, -0.05f}},
                               0.6f);
    // Stripes, disc and drop are each thicker than the one before, so they stand out on both faces
    // of the board. The disc hangs below the board, to 0.75 under options.height.
    const Shape sign = box({x * 2, 1.2f, 0.25f}).painted(palette::teal) +
                       box({x * 2 - 1.4f, 0.16f, 0.32f})
                           .moved(0, 0.22f, 0)
                           .mirrored(axis::up)
                           .painted(palette::whitewash) +
                       extrude(circleOutline(1.15f, 12), 0.45f).painted(palette::saffron) +
                       drop.painted(palette::soot);
    piece.body += sign.moved(0, height + 0.4f, 0);
    return piece;
}

Piece boomBarrier(const PieceOptions& options) {
    // Four strips, each half a thickness from the axis, close into a square tube. The shift along
    // x then puts the hinge at the origin with 0.6 of the boom behind it, so that the turn below
    // swings it about the hinge.
    const Shape boom = chevrons(options.width, 0.18f)
                           .moved(0, 0, 0.09f)
                           .ringed(4, axis::right)
                           .moved(options.width / 2 - 0.6f, 0, 0) +
                       box({0.6f, 0.4f, 0.3f}).moved(-0.7f, 0, 0).painted(palette::gunMetal);
    Piece piece{.body = boom.turned(0, 0, 68).moved(0, 1.1f, 0.4f)};
    piece.addSolid(slab({0.5f, 1.3f, 0.5f}, 0.05f).painted(palette::saffron));
    return piece;
}

Piece floodlight(const PieceOptions& options) {
    // The lit face is picked while it still points straight down; the turn then aims it forwards
    // and down.
    const Shape lamp = (taperedBox({0.6f, 0.4f, 0.5f}, {0.35f, 0.3f})
                            .painted(palette::gunMetal)
                            .paintedFacing(-axis::up, palette::lamp))
                           .turned(-55, 0, 0);
    Piece piece;
    piece.addSolid(taperedRod({0, -footing, 0}, {0, options.height, 0}, 0.16f, 0.08f, 5)
                       .painted(palette::steel));
    piece.body += (box({2, 0.1f, 0.1f}).painted(palette::steel) +
                   lamp.moved(-0.75f, 0.1f, 0.2f).repeated(3, {0.75f, 0, 0}))
                      .moved(0, options.height, 0);
    piece.detail = founded({0.6f, 0.5f, 0.6f}).painted(palette::concrete);
    return piece;
}

Piece cableReel(const PieceOptions&) {
    const Shape cheek = cylinder(0.72f, 0.1f, 10).moved(0, 0.45f, 0).mirrored(axis::up);
    Piece piece{.body = (cheek.painted(palette::paleWood) +
                         hoop(0.52f, -0.4f, 0.4f, 8).painted(palette::rubber) +
                         cylinder(0.14f, 1.04f, 5).painted(palette::darkWood))
                            .turned(90, 0, 0)
                            .moved(0, 0.66f, 0)};
    piece.block(slab({1.2f, 1.3f, 1}));
    return piece;
}

Piece tanker(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::desertTan);
    const Shape cab = extrudeSide(
        {{1.6f, 0.8f}, {4.2f, 0.8f}, {4.2f, 1.7f}, {3.2f, 1.85f}, {2.95f, 2.7f}, {1.6f, 2.7f}},
        2.2f, 0.1f);
    // Turned along z before it is flattened, so that the 0.85 acts on its height, and lifted last,
    // so that the lift is not scaled. It ends up between 1.015 and 2.885, resting on the chassis,
    // whose top is at 1.05.
    const Shape barrel = lathe({{0.7f, -4}, {1.1f, -3.7f}, {1.1f, 1.1f}, {0.7f, 1.4f}}, 10)
                             .turned(90, 0, 0)
                             .scaled({1, 0.85f, 1})
                             .moved(0, 1.95f, 0);
    const Shape wheel = (cylinder(0.55f, 0.4f, 8).painted(palette::rubber) +
                         cylinder(0.26f, 0.44f, 6).painted(color))
                            .turned(0, 0, 90)
                            .moved(1, 0.5f, 0)
                            .mirrored();
    Piece piece{.body = cab.painted(color) + barrel.painted(palette::whitewash).varied(0.04f),
                .hull = cab + barrel};
    piece.addSolid(box({1.8f, 0.7f, 8.2f}).moved(0, 0.7f, 0.2f).painted(palette::darkMetal));
    piece.body += wheel.moved(0, 0, 3.1f) + wheel.moved(0, 0, -2.9f).repeated(2, {0, 0, 1.25f});
    // The windscreen leans with the cab, whose outline goes back 0.25 while it rises 0.85, about
    // 16 degrees. Cab and barrel are both 1.1 to the side, so panels at 1.12 clear either.
    piece.detail =
        glazing(1.7f, 0.55f).turned(-16, 0, 0).moved(0, 2.26f, 3.06f) +
        (panel(0.9f, 0.55f).turned(0, 90, 0).moved(1.12f, 2.2f, 2.35f).painted(palette::glass) +
         panel(4.6f, 0.35f).turned(0, 90, 0).moved(1.12f, 1.95f, -1.3f).painted(palette::teal) +
         panel(0.26f, 0.26f).moved(0.78f, 1.35f, 4.22f).painted(palette::lamp))
            .mirrored() +
        ribs(1.1f, 0.55f, 0.16f).moved(0, 1.05f, 4.2f).painted(palette::soot) +
        cylinder(0.35f, 0.25f, 6)
            .moved(0, 2.9f, -2.4f)
            .repeated(2, {0, 0, 2.2f})
            .painted(palette::gunMetal);
    return piece;
}

}  // namespace content::scenery
