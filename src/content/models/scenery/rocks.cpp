/*
 * Builds rocks in two ways: small ones from ready solids, large ones from columns of points that
 * are joined into banded faces. A column climbs through the shared table of strata, and the larger
 * builders then bend, cap or extend it before the columns are joined. Random numbers are drawn
 * column by column first and face by face afterwards, so one more draw in a column changes all
 * that follows. Where a hull is given, it is the same geometry as the body or its main part,
 * without the paint.
 */
#include <cmath>

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

/// A bed of rock: how far back it lies and how high it ends, both as shares of the whole height.
struct Stratum {
    float setBack, top;
    float paleness;  ///< 0..1, of the face that leads up to it.
};

// The first bed lies below ground and juts outwards, which buries the foot. Tops have to rise by
// at least 0.05 from bed to bed, because rockColumn() shifts each by up to 0.025 either way and
// closer beds could change places.
constexpr std::array<Stratum, 7> strata{{{-0.22f, -0.12f, 0},
                                         {0.1f, 0.2f, 0.5f},
                                         {0.12f, 0.52f, 0},
                                         {0.24f, 0.57f, 0.6f},
                                         {0.26f, 0.8f, 0.22f},
                                         {0.25f, 0.97f, 0},
                                         {0.55f, 1.04f, 0.7f}}};

/// The strata above one point of a rock's foot.
Polyline rockColumn(Vec3 foot, Vec3 inwards, float height, Random& random) {
    Polyline column;
    // Drawn once per column, so that all its beds move in or out together; the smaller shifts in
    // the loop then roughen each bed by itself.
    const float jut = random.range(-0.1f, 0.14f);
    for (const Stratum& bed : strata) {
        column.push_back(foot +
                         height * (inwards * (bed.setBack + jut + random.range(-0.04f, 0.04f)) +
                                   axis::up * (bed.top + random.range(-0.025f, 0.025f))));
    }
    return column;
}

/// Joins columns into a banded face that looks to the left of their direction.
Shape rockFace(const std::vector<Polyline>& columns, Color color, Random& random) {
    // All columns need the same number of points, since `right` is indexed by the size of `left`.
    // Fewer than two columns give an empty shape.
    Shape face;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const Polyline &left = columns[i - 1], &right = columns[i];
        for (std::size_t bed = 1; bed < left.size(); ++bed) {
            // Columns may have points beyond the table, such as a cap or a back slope, and those
            // faces get 0.9, nearly pure sand.
            const float paleness = bed < strata.size() ? strata[bed].paleness : 0.9f;
            const Color tone =
                lerp(color, palette::sand, paleness).shaded(random.range(0.94f, 1.04f));
            // The four corners need not lie in one plane, so each patch is split into two
            // triangles. They share one tone, which keeps the patch looking whole.
            face.addFace({left[bed - 1], right[bed - 1], right[bed]}, tone);
            face.addFace({left[bed - 1], right[bed], left[bed]}, tone);
        }
    }
    return face;
}

/// The beds of a sheer rock above one point of its foot, up to a rim at exactly `height`.
Polyline sheerColumn(Vec3 foot, Vec3 inwards, float height, Random& random) {
    // Takes only 0.4 of the usual set-back, which makes the face steeper. The column is built at
    // the origin so that the scaling below acts on heights above the foot alone.
    Polyline column = rockColumn({}, inwards * 0.4f, height, random);
    // The last bed ends near 1.04 of the height, so at a height of 10 a rim at 10.4 gives a scale
    // of about 0.96. The height must not be zero, as the rim would then be zero too.
    const float scale = height / column.back().y;
    for (Vec3& point : column) point = foot + Vec3{point.x, point.y * scale, point.z};
    return column;
}

/// A closed ring of columns round a piece's oval foot.
std::vector<Polyline> columnsRound(
    const PieceOptions& options, int sides,
    const std::function<Polyline(Vec3 foot, Vec3 outwards)>& column) {
    const Vec3 radii{options.width / 2, 0, options.depth / 2};
    std::vector<Polyline> columns;
    for (int i = 0; i < sides; ++i) {
        const Vec3 outwards = euler(0, 360.0f * i / sides, 0) * axis::forward;
        columns.push_back(column(outwards * radii, outwards));
    }
    // Repeats the first column itself rather than making a new one, whose random shifts would
    // leave a gap in the ring. `sides` must be at least 1 for front() to exist.
    columns.push_back(columns.front());
    return columns;
}

/// Steps that come down along +z from a landing over the origin, with fallen rock on both sides.
Piece cutStairs(float height, Color color, Random& random) {
    constexpr float width = 2.6f, landing = 3;
    const float run = height * 1.5f;
    Piece piece;
    piece.add(stairs({.width = width,
                      .depth = run,
                      .height = height,
                      .color = lerp(color, palette::sand, 0.5f)}),
              {0, 0, run / 2});
    // Stands 0.02 above the given height, so that its top does not coincide with a flat rock top
    // at that height and flicker.
    piece.addSolid(founded({width, height + 0.02f, landing})
                       .moved(0, 0, -landing / 2)
                       .painted(lerp(color, palette::stone, 0.6f)));
    // Lumps shrink with the stairs beside them. A height of 6 gives a run of 9 and pairs at 1.5,
    // 4.1 and 6.7, next to steps about 5, 3.3 and 1.5 high. Below a height of about 2.3 there are
    // none.
    for (float along = 1.5f; along < run - 2; along += 2.6f) {
        for (float side : {-1.0f, 1.0f}) {
            const float top = height * (1 - along / run);
            const Shape lump = rock({2.6f, top * 1.6f, 4.6f}, random.range(0, 100))
                                   .moved(side * (width / 2 + 0.8f), 0, along);
            piece.body += lump.painted(color).varied(0.08f);
            piece.hull += lump;
        }
    }
    return piece;
}

// The random number is drawn even when the options name a colour, so setting one does not alter
// the shapes drawn afterwards.
Color anyStone(const PieceOptions& options, Random& random) {
    return options.color.value_or(lerp(palette::redRock, palette::stone, random.range(0.2f, 0.8f)));
}

}  // namespace

Piece boulder(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = anyStone(options, random);
    const Vec3 size = options.width * Vec3{1, random.range(0.6f, 0.8f), random.range(0.7f, 0.9f)};
    const Shape main = rock(size, options.seed).moved(0, size.y * 0.25f, 0);
    const Shape chip =
        rock(size * 0.4f, options.seed + 1, 5).moved(size.x * 0.5f, size.y * 0.06f, size.z * 0.25f);
    // The hull holds the main rock alone; the chip at its side is only detail.
    return {.body = main.painted(color)
                        .paintedFacing(axis::up, lerp(color, palette::sand, 0.4f))
                        .varied(0.06f),
            .detail = chip.painted(color).varied(0.06f),
            .hull = main};
}

Piece stones(const PieceOptions& options) {
    constexpr int count = 3;
    Random random(options.seed);
    Piece piece{.flimsy = true};
    for (int i = 0; i < count; ++i) {
        const Vec2 at = random.insideUnitCircle() * (options.width / 2);
        // Only the first stone can grow beyond 0.16, so a group has at most one large stone.
        const float size = random.range(0.1f, i == 0 ? 0.3f : 0.16f);
        piece.detail += lathe({{size, -0.05f}, {size * 0.55f, size * 0.6f}}, 4)
                            .without(-axis::up)
                            .jittered(size * 0.25f, i)
                            .turned(0, random.range(0.0f, 90.0f), 0)
                            .moved(at.x, 0, at.y)
                            .painted(anyStone(options, random));
    }
    return piece;
}

Piece gravel(const PieceOptions& options) {
    constexpr int count = 12;
    constexpr std::array tones{palette::paleSand, palette::dirt, palette::stone};
    Random random(options.seed);
    Piece piece{.flimsy = true};
    for (int i = 0; i < count; ++i) {
        const Vec2 at = random.insideUnitCircle() * (options.width / 2);
        // Jitter moves corners in all directions, so the chip is squashed flat along z before it
        // is laid down. It ends 0.012 above the ground to avoid flickering against it.
        piece.detail += panel(random.range(0.08f, 0.24f), random.range(0.06f, 0.14f))
                            .jittered(0.025f, i)
                            .scaled({1, 1, 0})
                            .turned(-90, random.range(0.0f, 180.0f), 0)
                            .moved(at.x, 0.012f, at.y)
                            .painted(random.pick(tones));
    }
    return piece;
}

Piece rubble(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = options.color.value_or(palette::mudBrick);
    Piece piece;
    piece.detail = rock({options.width * 0.7f, 0.5f, options.width * 0.5f}, options.seed)
                       .painted(lerp(color, palette::sand, 0.6f));
    for (int i = 0; i < 8; ++i) {
        const Vec2 at = random.insideUnitCircle() * (options.width / 2);
        // Bricks lie lower the further out they are, from 0.25 in the middle to 0.05 at the rim,
        // following the heap. Depth is cut to 0.7 because the heap is oval as well.
        piece.detail += box({0.38f, 0.16f, 0.2f})
                            .turned(random.range(-20.0f, 20.0f), random.range(0.0f, 180.0f), 0)
                            .moved(at.x, 0.25f - 0.4f * length(at) / options.width, at.y * 0.7f)
                            .painted(color.shaded(random.range(0.8f, 1.05f)));
    }
    return piece;
}

Piece mesa(const PieceOptions& options) {
    Random random(options.seed);
    const auto columns = columnsRound(options, 15, [&](Vec3 foot, Vec3 outwards) {
        Polyline column =
            rockColumn(foot * random.range(0.8f, 1.1f), -outwards, options.height, random);
        // These steps rely on the order of the strata: the first point spreads out at the foot,
        // the second rises from about 0.2 to 0.32 of the height, and the last becomes a shared
        // centre point that closes the top.
        column[0] += outwards * (options.height * 0.55f);  // A skirt of scree.
        column[1].y += options.height * 0.12f;
        column.back() = {0, options.height, 0};
        return column;
    });
    return {.body = rockFace(columns, options.color.value_or(palette::redRock), random)};
}

Piece crag(const PieceOptions& options) {
    Random random(options.seed);
    const auto columns = columnsRound(options, 14, [&](Vec3 foot, Vec3 outwards) {
        Polyline column =
            sheerColumn(foot * random.range(0.92f, 1.06f), -outwards, options.height, random);
        // The rim is at exactly this height all round, so the extra point closes the rock with a
        // level top.
        column.push_back(axis::up * options.height);
        return column;
    });
    const Color color = options.color.value_or(palette::redRock);
    const Shape rock = rockFace(columns, color, random);
    Piece piece{.body = rock, .hull = rock};
    // The stairs are made after the rock and draw their numbers last, so switching them on leaves
    // the rock unchanged. Their landing starts 1 metre inside the edge, and the quarter turn sends
    // the steps outwards along +x.
    if (options.stairs)
        piece.add(cutStairs(options.height, color, random), axis::right * (options.width / 2 - 1),
                  90);
    return piece;
}

Piece ledge(const PieceOptions& options) {
    // One stretch for about every 3 metres, and at least one: a width of 10 gives three stretches
    // and columns at -5, -1.67, 1.67 and 5.
    const int count = std::max(1, roundToInt(options.width / 3));
    Random random(options.seed);
    std::vector<Polyline> columns;
    for (int i = 0; i <= count; ++i) {
        Random seam;  // Both ends are alike, so that the lengths of a row meet.
        // True for the first and the last column, which also stay at z = 0. They draw from `seam`,
        // so they take nothing from the main generator.
        const bool end = i % count == 0;
        const Vec3 foot{options.width * i / count - options.width / 2, 0,
                        end ? 0 : random.range(-0.3f, 0.7f)};
        columns.push_back(sheerColumn(foot, -axis::forward, options.height, end ? seam : random));
        columns.back().push_back({foot.x, options.height, -options.depth});
    }
    const Shape rock = rockFace(columns, options.color.value_or(palette::redRock), random);
    return {.body = rock, .hull = rock};
}

Piece spire(const PieceOptions& options) {
    const Outline profile{{1.25f, -0.08f}, {0.85f, 0.14f}, {0.7f, 0.38f},
                          {0.78f, 0.44f},  {0.52f, 0.62f}, {0.4f, 0.8f},
                          {0.72f, 0.85f},  {0.66f, 0.96f}, {0.3f, 1}};
    const Color color = options.color.value_or(palette::redRock);
    // Painted before scaling, so the sand depends on the slopes of the profile and not on the
    // size. The jitter comes after scaling and is therefore not stretched with the height.
    const Shape rock = lathe(profile, 7)
                           .paintedBy([&](const Face& face) {
                               return lerp(color, palette::sand, face.normal().y * 0.7f);
                           })
                           .scaled({options.width / 2, options.height, options.width / 2})
                           .jittered(options.width * 0.06f, options.seed);
    return {.body = rock.varied(0.06f), .hull = rock};
}

Piece rockArch(const PieceOptions& options) {
    constexpr int joints = 16;
    Random random(options.seed);
    const Color color = options.color.value_or(palette::redRock);
    Polyline line;
    std::vector<float> radii;
    // The arc starts and ends 8 degrees below level, which sinks both feet into the ground. One
    // radius is stored per point, from 0.62 of the depth at ground level to 0.3 at the crown.
    for (Vec2 point : arc({}, 1, -8, 188, joints)) {
        const float up =
            std::min(point.y * 1.12f, 0.96f) * (1 + 0.12f * point.x);  // A slanting crown.
        line.push_back({point.x * options.width / 2, up * options.height, 0});
        radii.push_back(options.depth * lerp(0.62f, 0.3f, point.y) * random.range(0.8f, 1.2f));
    }
    const Shape rock = taperedTube(line, radii, 6).jittered(options.depth * 0.09f, options.seed);
    const Shape banded = rock.paintedBy([&](const Face& face) {
        // Bands are 2.5 metres high and repeat after the seven strata: a face at 4 metres falls in
        // bed 1 and gets 0.5 * 0.6 = 0.3 sand. abs() keeps the buried feet from turning a negative
        // number into an unsigned index.
        const auto bed = static_cast<std::size_t>(std::abs(face.centre().y) / 2.5f) % strata.size();
        return lerp(color, palette::sand, strata[bed].paleness * 0.6f);
    });
    return {.body = banded.varied(0.06f), .hull = rock};
}

Piece cliff(const Polyline& foot, const PieceOptions& options) {
    // Shares of the height over the last columns at each end, so that a cliff runs out in a slope
    // of scree rather than stopping in a blade.
    constexpr std::array endSlope{0.05f, 0.35f, 0.7f};
    Random random(options.seed);
    std::vector<Polyline> columns;
    for (std::size_t i = 0; i < foot.size(); ++i) {
        // Looks up to two points either way, clamped at the ends, so that a sharp corner in the
        // foot turns the columns gradually. The points compared must differ, or there is no
        // direction to normalize.
        const Vec3 heading = foot[std::min(i + 2, foot.size() - 1)] - foot[i > 1 ? i - 2 : 0];
        const Vec3 inwards = normalized(cross(axis::up, heading));
        // Depends on the position and not on the seed, so the same foot keeps its broad rise and
        // fall under any seed.
        const float swell =
            lerp(0.35f, 1.65f, perlinNoise(foot[i].x * 0.03f + 40, foot[i].z * 0.03f + 40));
        const std::size_t fromEnd = std::min(i, foot.size() - 1 - i);
        const float slope = fromEnd < endSlope.size() ? endSlope[fromEnd] : 1;
        // With a height of 20 and a swell of 1, the end column is 1 high, the next about 7 and the
        // third about 14. The end column draws no number here.
        const float height =
            options.height * swell * (fromEnd == 0 ? slope : slope * random.range(0.9f, 1.1f));
        Polyline column = rockColumn(foot[i], inwards, height, random);
        column.push_back(foot[i] + inwards * (height * 2.6f) - axis::up);  // Sand banked behind.
        columns.push_back(column);
    }
    const Shape face = rockFace(columns, options.color.value_or(palette::redRock), random);
    return {.body = face, .hull = face};
}

}  // namespace content::scenery
