/*
 * Builds freestanding obstacles, from sandbags to a burnt-out car, as pieces whose visible shape
 * and blockers are made separately. What has to read from afar goes into `body` and finer parts
 * into `detail`, and the smaller props fill `detail` alone. The blockers are plain volumes close
 * to what is seen, not equal to it. Sandbags, barriers and crates take their size from `options`,
 * while the others have fixed measures. Chance comes from a generator seeded with `options.seed`,
 * so the same seed repeats the same draws.
 */
#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr Vec3 bagSize{0.72f, 0.27f, 0.52f};

/// A plump bag that lies along x, without the underside that rests on the next.
Shape sandbag() {
    const Vec2 plan{bagSize.x, bagSize.z};
    // Six points round the bag at height `y`, drawn in towards the ends. The middle ring is 1.04
    // of the plan, so at a spacing of 0.72 m neighbours overlap by about 0.03 m. The top ring lies
    // at 1.05 of the height and sinks into the bag above.
    const auto ring = [&](float scale, float y) {
        const float x = plan.x * scale / 2, z = plan.y * scale / 2;
        return Polyline{{x, y, -z * 0.7f}, {x, y, z * 0.7f},   {0, y, z},
                        {-x, y, z * 0.7f}, {-x, y, -z * 0.7f}, {0, y, -z}};
    };
    return loft({ring(0.84f, 0), ring(1.04f, bagSize.y * 0.5f), ring(0.8f, bagSize.y * 1.05f)})
        .without(-axis::up);
}

Shape burntBody(Color paint, int seed) {
    // Runs along the car's length. The notches centred 1.3 m before and behind the middle are the
    // arches for the wheels that wreck() adds, so the two must move together.
    const Outline side{{-2.05f, 0.3f},  {-2.1f, 0.88f}, {-1.3f, 0.98f}, {1, 0.98f},
                       {2, 0.84f},      {2.1f, 0.3f},   {1.72f, 0.3f},  {1.55f, 0.66f},
                       {1.05f, 0.66f},  {0.88f, 0.3f},  {-0.88f, 0.3f}, {-1.05f, 0.66f},
                       {-1.55f, 0.66f}, {-1.72f, 0.3f}};
    const Shape pillars = beam({0.76f, 0.95f, 0.95f}, {0.64f, 1.45f, 0.4f}, Vec2{0.08f}) +
                          beam({0.78f, 0.95f, -0.25f}, {0.66f, 1.45f, -0.25f}, Vec2{0.09f}) +
                          beam({0.76f, 0.95f, -1.35f}, {0.64f, 1.45f, -0.9f}, {0.08f, 0.2f});
    const Shape roof = taperedBox({1.4f, 0.08f, 1.5f}, {1.2f, 1.3f}).moved(0, 1.47f, -0.27f);
    const Shape bonnet = box({1.4f, 0.04f, 0.95f}).turned(-24, 0, 4).moved(0, 1.18f, 1.45f);
    Random random(seed);
    return (extrudeSide(side, 1.7f, 0.07f) + pillars.mirrored() + roof + bonnet)
        .paintedBy([&](const Face& face) {
            // Burning grows towards +z. Before the noise, a face centred at z = 0.5 gets 0.5 and
            // goes 0.65 of the way to rust; full rust comes at about z = 1.3.
            const float burn = inverseLerp(-1, 2, face.centre().z) + random.range(-0.1f, 0.1f);
            return lerp(paint, palette::rust, burn * 1.3f);
        });
}

}  // namespace

Piece sandbags(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = options.color.value_or(palette::burlap);
    // At least two, because odd rows hold one bag fewer and the core is 0.95 m shorter than a full
    // row: two bags leave it 0.49 m, one would leave less than nothing.
    const int perRow = std::max(2, roundToInt(options.width / bagSize.x));
    const int rows = roundToInt(options.height / bagSize.y);
    const Shape bag = sandbag();
    Piece piece;
    for (int row = 0; row < rows; ++row) {
        // Each row is centred, so one bag fewer shifts odd rows by half a bag and staggers the
        // joints. With four per row, bags stand at -1.5, -0.5, 0.5 and 1.5 lengths, then at -1, 0
        // and 1.
        const int count = perRow - row % 2;
        for (int i = 0; i < count; ++i) {
            piece.detail +=
                bag.turned(0, random.range(-7.0f, 7.0f), 0)
                    .moved((i - (count - 1) / 2.0f) * bagSize.x, row * bagSize.y - 0.03f, 0)
                    .painted(color.shaded(random.range(0.86f, 1.08f)));
        }
    }
    // The core fills the chinks from near by, and stands for the wall from afar.
    const Vec3 size{perRow * bagSize.x, rows * bagSize.y, bagSize.z};
    // The 0.95 m is more than a bag's length, which keeps the core behind the ends of the shorter
    // rows too.
    piece.body = founded(size - Vec3{0.95f, 0.08f, 0.24f}).painted(color.shaded(0.85f));
    piece.block(founded(size - Vec3{0.3f, 0, 0}));
    return piece;
}

Piece barrier(const PieceOptions& options) {
    constexpr float height = 1.05f;
    // The foot reaches 0.2 m into the ground. Above y = 0.42 the face leans back from z = 0.16 to
    // 0.11.
    const Outline section{{-0.36f, -0.2f}, {0.36f, -0.2f},   {0.36f, 0.16f},  {0.16f, 0.42f},
                          {0.11f, height}, {-0.11f, height}, {-0.16f, 0.42f}, {-0.36f, 0.16f}};
    const float length = options.width - 0.15f;
    // Counted at 0.4 m each but laid at 0.36 m, which keeps the band off the ends: a length of
    // 2.25 m gives five stripes, from x = -0.96 to 0.98.
    const int stripes = static_cast<int>(length / 0.4f);
    Piece piece;
    piece.body = weathered(extrudeSide(section, length).painted(palette::concrete));
    for (int i = 0; i < stripes; ++i) {
        const float x = (i - stripes / 2.0f) * 0.36f - 0.06f;
        // The two depths follow the leaning face about 0.01 m in front of it. If the section
        // changes without them, the stripes sink into the concrete or float.
        piece.detail.addFace({{x, 0.68f, 0.15f},
                              {x + 0.36f, 0.68f, 0.15f},
                              {x + 0.5f, 0.92f, 0.132f},
                              {x + 0.14f, 0.92f, 0.132f}},
                             i % 2 ? palette::soot : palette::saffron);
    }
    piece.detail = piece.detail.ringed(2);
    // Shallower than the foot, which is 0.72 m across and so sticks out of the blocker on both
    // sides.
    piece.block(founded({length, height, 0.4f}));
    return piece;
}

Piece drum(const PieceOptions& options) {
    constexpr float radius = 0.31f, height = 0.95f;
    constexpr std::array paints{palette::olive, palette::teal, palette::indigo, palette::rust};
    // A given colour wins, otherwise the seed picks: seed 6 takes index 2, indigo. The unsigned
    // cast keeps the index in range for a negative seed too.
    const Color paint =
        options.color.value_or(paints[static_cast<std::size_t>(options.seed) % paints.size()]);
    const Shape hoop = cylinder(radius + 0.018f, 0.05f, 8).without(axis::up).without(-axis::up);
    Piece piece;
    piece.detail = lathe({{radius, -0.1f},
                          {radius, height},
                          {radius - 0.03f, height},
                          {radius - 0.03f, height - 0.04f}},
                         8)
                       .painted(paint)
                       .graded(palette::ochre, -0.3f, height) +
                   hoop.moved(0, 0.31f, 0).repeated(2, {0, 0.32f, 0}).painted(paint.shaded(0.65f));
    piece.block(post(radius * 1.8f, height));
    return piece;
}

Piece crate(const PieceOptions& options) {
    constexpr float batten = 0.11f;
    const Color color = options.color.value_or(palette::paleWood);
    // The width has to exceed two battens, 0.22 m, for any inner board to be left.
    const float size = options.width, half = size / 2, inner = size - 2 * batten;
    const auto board = [&](float width, float length) {
        return panel(width, length).moved(0, 0, half + 0.012f);
    };
    // The layers step outwards so that no two share a plane: panel, dark joints 0.006 m in front,
    // brace 0.014 m in front. Joints at a sixth of `inner` above and below the middle part the
    // panel into three equal planks.
    const Shape side =
        board(inner, inner).painted(color.shaded(0.72f)) +
        board(inner, 0.02f)
            .moved(0, inner / 6, 0.006f)
            .mirrored(axis::up)
            .painted(color.shaded(0.45f)) +
        board(batten, inner * 1.38f).turned(0, 0, 45).moved(0, 0, 0.014f).painted(color);
    Piece piece;
    // Four copies make the walls and one tipped back makes the lid; the underside stays plain. All
    // is built about the centre, then raised by half to stand on y = 0.
    piece.detail =
        (box(Vec3{size}, 0.025f).painted(color) + side.ringed(4) + side.turned(-90, 0, 0))
            .moved(0, half, 0);
    piece.block(post(size, size));
    return piece;
}

Piece tyres(const PieceOptions& options) {
    Random random(options.seed);
    const int count = random.range(2, 5);
    Piece piece;
    for (int i = 0; i < count; ++i) {
        const Vec2 slip = random.insideUnitCircle() * 0.07f;
        piece.detail +=
            tyre(0.45f, 0.27f).turned(0, i * 20.0f, 0).moved(slip.x, 0.12f + i * 0.26f, slip.y);
    }
    // Follows the count but not the sideways slips: three tyres give a post 0.78 m high on the
    // middle axis.
    piece.block(post(0.75f, count * 0.26f));
    return piece;
}

Piece tankTrap(const PieceOptions&) {
    Piece piece;
    // One slanting beam, repeated at three angles round the upright axis. It passes the axis at
    // about y = 0.57 but 0.08 m to the side, so the three cross beside each other instead of all
    // through one point.
    piece.detail = beam({0.75f, -0.1f, 0.08f}, {-0.7f, 1.2f, 0.08f}, Vec2{0.13f})
                       .ringed(3)
                       .painted(palette::rust)
                       .varied(0.12f);
    piece.block(post(0.6f, 0.9f));
    return piece;
}

Piece wreck(const PieceOptions& options) {
    constexpr std::array paints{palette::paleTeal, palette::whitewash, palette::saffron};
    const Color paint =
        options.color.value_or(paints[static_cast<std::size_t>(options.seed) % paints.size()]);
    // Shared by the shell, its insides and its trim, so that they sink and tilt as one. The wheels
    // are placed without it and keep their own heights.
    const Pose slump{{0, -0.14f, 0}, euler(2.5f, 0, 3)};
    const Shape wheel = tyre(0.35f, 0.22f).turned(0, 0, 90);
    const Shape gutted = box({1.3f, 0.5f, 3.6f}).moved(0, 0.5f, 0) +
                         box({1.35f, 0.04f, 1.9f}).moved(0, 0.98f, -0.2f) +
                         box({0.45f, 0.4f, 0.14f}).moved(0.35f, 1.1f, -0.1f).mirrored() +
                         box({0.8f, 0.2f, 0.05f}).moved(0, 0.66f, 2.04f);
    const Shape trim = box({1.75f, 0.12f, 0.12f}).moved(0, 0.4f, 2.12f).mirrored(axis::forward) +
                       box({0.24f, 0.15f, 0.06f}).moved(0.58f, 0.68f, 2.03f).mirrored();
    Piece piece;
    piece.body = burntBody(paint, options.seed).placed(slump);
    piece.detail = (gutted.painted(palette::soot) + trim.painted(palette::steel)).placed(slump) +
                   wheel.moved(0.74f, 0.27f, -1.3f).mirrored() + wheel.moved(0.74f, 0.24f, 1.3f) +
                   tyre(0.35f, 0.22f).moved(-1.35f, 0.1f, 1.5f);
    piece.block({-0.85f, 0, -2.1f}, {0.85f, 0.88f, 2.1f});
    // The boxes ignore the tilt, but this one is centred on y = 1.33, the roof's 1.47 less the
    // slump's 0.14. Between 0.88 and 1.28 the window space stays open.
    piece.block({-0.7f, 1.28f, -1}, {0.7f, 1.38f, 0.5f});
    return piece;
}

}  // namespace content::scenery
