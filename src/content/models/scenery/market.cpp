/*
 * Builds the props of a market: a stall, a cart, pots, sacks, a rug rack, a bench and paving.
 * Those that vary start a Random from the seed and pass it by reference to the helpers that choose
 * colours and wares, so the order of the draws fixes what a seed looks like. Cart, pots, sacks,
 * rack and bench keep their shapes in detail and give one plain box to block. The stall's counter
 * goes through addSolid, and the paving uses neither.
 */
#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

Color anyProduce(Random& random) {
    using namespace palette;
    constexpr std::array produce{saffron, leaf, plum, terracotta, straw, darkLeaf};
    return random.pick(produce);
}

/// A basket of spice, a tray of fruit or a jar, about half a metre across.
Shape wares(Random& random) {
    // Drawn before the kind is chosen, so a jar spends this draw too, though it ignores the
    // colour. Jars come up 15% of the time, and baskets and trays share the rest, 42.5% each.
    const Color color = anyProduce(random);
    if (random.chance(0.15f)) return jar(0.5f, anyCloth(random));
    if (random.chance(0.5f)) {
        return lathe({{0.2f, 0}, {0.29f, 0.15f}}, 6).painted(palette::burlap) +
               cone(0.26f, 0.26f, 6).without(-axis::up).moved(0, 0.15f, 0).painted(color);
    }
    const Shape fruit = sphere(0.12f, 4).painted(color);
    return slab({0.54f, 0.1f, 0.54f}).painted(palette::paleWood) +
           fruit.moved(0.12f, 0.17f, 0.12f).ringed(4) + fruit.moved(0, 0.3f, 0);
}

Shape sack(Color contents) {
    return lathe({{0.27f, 0}, {0.34f, 0.22f}, {0.28f, 0.52f}, {0.33f, 0.6f}}, 6)
               .painted(palette::burlap) +
           cone(0.28f, 0.17f, 6).without(-axis::up).moved(0, 0.6f, 0).painted(contents);
}

Shape cartWheel(float radius) {
    const float inner = radius - 0.08f;
    const Shape rim = lathe({{inner, 0}, {radius, -0.04f}, {radius, 0.04f}, {inner, 0}}, 10);
    // Three rods across the full width, a third of a turn apart, read as six spokes. The wheel is
    // built flat round y, the axis that ringed() turns on, and stood upright last.
    const Shape spokes = rod({-inner, 0, 0}, {inner, 0, 0}, 0.035f, 3).ringed(3);
    return (rim.painted(palette::darkWood) + spokes.painted(palette::paleWood)).turned(0, 0, 90);
}

}  // namespace

Piece stall(const PieceOptions& options) {
    constexpr float counter = 0.95f, ridge = 2.85f;
    Random random(options.seed);
    const Color cloth = options.color.value_or(anyCloth(random));
    const float width = options.width, x = width / 2;
    Piece piece;
    piece.addSolid(slab({width - 0.2f, counter, 0.9f}).moved(0, 0, 0.45f).painted(palette::wood));
    piece.body +=
        awning(width + 0.4f, 1.4f, 0.5f, cloth).moved(0, ridge, 0).mirrored(axis::forward);
    piece.detail =
        (post(0.09f, ridge - 0.35f).moved(x, 0, 0.95f).mirrored().mirrored(axis::forward) +
         box({width + 0.5f, 0.07f, 0.07f}).moved(0, ridge - 0.06f, 0))
            .painted(palette::darkWood);
    piece.detail += box({width, 0.06f, 1.05f}).moved(0, counter, 0.45f).painted(palette::paleWood);
    piece.detail += awning(width - 0.3f, 0.03f, 0.4f, cloth).moved(0, counter, 0.98f);
    // A width of 3 holds 4 wares, at x = -1.05, -0.35, 0.35 and 1.05. Below 0.7 the count is 0,
    // and the loop that divides by it doesn't run.
    const int count = static_cast<int>(width / 0.7f);
    for (int i = 0; i < count; ++i) {
        // The board is 0.06 thick and centred on the counter's height, hence the extra 0.03 to its
        // top.
        piece.detail += wares(random).moved(((i + 0.5f) / count - 0.5f) * (width - 0.2f),
                                            counter + 0.03f, 0.5f);
    }
    piece.detail += sack(anyProduce(random)).moved(x - 0.5f, 0, -0.55f);
    return piece;
}

Piece cart(const PieceOptions& options) {
    constexpr float bed = 0.7f, wheel = 0.58f;
    Random random(options.seed);
    const Shape sideBoard =
        box({0.05f, 0.16f, 2.1f}).moved(0.62f, bed + 0.16f, 0).repeated(2, {0, 0.2f, 0});
    const Shape shaft = beam({0.45f, bed - 0.06f, 0.6f}, {0.38f, 0.5f, 2.2f}, Vec2{0.07f}) +
                        post(0.07f, bed).moved(0.45f, 0, 0.95f);
    Piece piece;
    piece.detail = box({1.25f, 0.1f, 2.1f}).moved(0, bed, 0).painted(palette::wood) +
                   (sideBoard.mirrored() +
                    box({1.2f, 0.4f, 0.05f}).moved(0, bed + 0.24f, 1).mirrored(axis::forward))
                       .painted(options.color.value_or(palette::paleTeal))
                       .varied(0.08f) +
                   shaft.mirrored().painted(palette::darkWood) +
                   cartWheel(wheel).moved(0.74f, wheel, -0.25f).mirrored();
    const Color load = anyProduce(random);
    // Three rows of two: i = 3 gives row 1, x = 0.28 and z = 0. Numbers 0 and 3 show the load's
    // colour, and seed + i gives each rock a seed of its own.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        piece.detail += rock({0.62f, 0.5f, 0.66f}, options.seed + i, 5)
                            .moved(i % 2 * 0.56f - 0.28f, bed + 0.33f, (row - 1) * 0.6f)
                            .painted(i % 3 ? palette::burlap : load);
    }
    piece.block({-0.72f, 0, -1.05f}, {0.72f, bed + 0.45f, 1.05f});
    return piece;
}

Piece pots(const PieceOptions& options) {
    Random random(options.seed);
    Piece piece;
    piece.detail =
        jar(1.05f, palette::terracotta) +
        jar(0.7f, random.chance(0.5f) ? palette::teal : palette::ochre).moved(0.62f, 0, 0.12f) +
        jar(0.45f, palette::mudBrick).moved(-0.3f, 0, 0.5f);
    piece.block(post(0.6f, 1));
    return piece;
}

Piece sacks(const PieceOptions& options) {
    Random random(options.seed);
    Piece piece;
    for (float turn : {0.0f, 120.0f, 240.0f}) {
        // Scaling comes before the move, so big and small sacks stand at the same 0.42 from the
        // middle.
        piece.detail += sack(anyProduce(random))
                            .scaled(random.range(0.85f, 1.15f))
                            .moved(0.42f, 0, 0)
                            .turned(0, turn, 0);
    }
    piece.block(post(1.1f, 0.6f));
    return piece;
}

Piece rugRack(const PieceOptions& options) {
    constexpr float height = 2.2f, half = 1.4f;
    Random random(options.seed);
    Piece piece;
    // Each leg leans past the middle. It crosses z = 0 at a height of about 2.18, so it meets its
    // mirrored partner just under the axis of the rail at 2.2.
    piece.detail = (rod({half, 0, 0.5f}, {half, height + 0.2f, -0.05f}, 0.045f, 4)
                        .mirrored()
                        .mirrored(axis::forward) +
                    rod({-half - 0.2f, height, 0}, {half + 0.2f, height, 0}, 0.04f, 4))
                       .painted(palette::darkWood);
    for (float x : {-0.66f, 0.66f}) {
        piece.detail += rug(1.2f, random.range(1.6f, 2.0f), random)
                            .moved(x, height, 0.05f)
                            .mirrored(axis::forward);
    }
    piece.block({-half, 0, -0.08f}, {half, height, 0.08f});
    return piece;
}

Piece bench(const PieceOptions& options) {
    const Color paint = options.color.value_or(palette::teal);
    const Shape end = extrudeSide(
        {{-0.25f, 0}, {0.25f, 0}, {0.22f, 0.42f}, {-0.15f, 0.42f}, {-0.24f, 0.9f}, {-0.31f, 0.9f}},
        0.07f);
    Piece piece;
    // The back rest is turned before it is moved, so it tilts about its own centre and not about
    // the ground.
    piece.detail = end.moved(0.75f, 0, 0).mirrored().painted(palette::darkWood) +
                   (box({1.8f, 0.05f, 0.45f}).moved(0, 0.45f, 0.04f) +
                    box({1.8f, 0.24f, 0.04f}).turned(-10, 0, 0).moved(0, 0.76f, -0.19f))
                       .painted(paint);
    piece.block(slab({1.8f, 0.48f, 0.5f}));
    return piece;
}

Piece paving(const PieceOptions& options) {
    constexpr Vec2 flag{1.05f, 0.75f};
    Random random(options.seed);
    const Vec2 half = Vec2{options.width, options.depth} / 2.0f;
    const Shape stone = panel(flag.x - 0.08f, flag.y - 0.08f).turned(-90, 0, 0);
    const Color color =
        options.color.value_or(lerp(palette::whitewash, palette::paleSand, 0.6f).shaded(0.95f));
    Piece piece{.flimsy = true};
    int row = 0;
    // z and x are the centres of the flags. Odd rows shift by half a flag, 0.525, to stagger the
    // joints.
    for (float z = -half.y; z <= half.y; z += flag.y, ++row) {
        for (float x = row % 2 * flag.x / 2 - half.x; x <= half.x; x += flag.x) {
            // Sand has drifted over the edges, and here and there in between.
            const float drift = perlinNoise(x * 0.3f + options.seed % 50, z * 0.3f);
            // At the middle of an edge the distance adds 0.55, so a stone goes once the noise
            // passes 0.62 with the lowest draw, or 0.28 with the highest. A corner adds 0.78, and
            // there 0.24 is enough even with the lowest.
            if (length(Vec2{x, z} / half) * 0.55f + drift * 0.6f + random.range(0.0f, 0.2f) > 0.92f)
                continue;
            // The warp follows the jitter, so whatever that does to the height of a corner, the
            // stone ends up flat at 0.02.
            piece.detail +=
                stone.moved(x, 0, z)
                    .jittered(0.04f)
                    .warped([](Vec3 at) {
                        return Vec3{at.x, 0.02f, at.z};
                    })
                    .painted(lerp(color, palette::rosePlaster, random.range(-0.5f, 0.4f))
                                 .shaded(random.range(0.92f, 1.04f)));
        }
    }
    return piece;
}

}  // namespace content::scenery
