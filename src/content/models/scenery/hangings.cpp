/*
 * Builds what hangs from lines and poles, or is stretched over them: awnings, flags, washing,
 * wires, a lattice mast and a tent. Hanging things share one sagging curve, made by spanOf(), from
 * which cord() draws the line and the builders place their cloth. Posts, insulators and guys are
 * fixed to the same heights as the cloth or wire they hold, so those measures must change in
 * pairs. Cloth is a thin sheet, made two-sided where both faces can be seen.
 */
#include <cmath>

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr float crossArmDrop = 0.5f;  ///< Metres from the top of a pole to its wires.
constexpr float crossArmReach = 0.7f;

Polyline spanOf(const PieceOptions& options, int segments) {
    const float x = options.width / 2;
    // The sag grows with the width: 8 m hangs 0.44 m at its lowest. Callers choose their own
    // number of segments, so cloth and cord follow the same curve but not the same points.
    return sagging({-x, options.height, 0}, {x, options.height, 0}, options.width * 0.055f,
                   segments);
}

Shape cord(const PieceOptions& options) {
    return tube(spanOf(options, 6), 0.02f, 3).painted(palette::soot);
}

/// Poles at the four corners; the cloth rises by a hand towards its front.
Shape awningPosts(const PieceOptions& options) {
    Shape poles;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
            // Matches the `v` * 0.3 in canopy(), where `v` = 1 is the edge at +z.
            const float top = options.height + (z > 0 ? 0.3f : 0);
            poles += rod({x * options.width, 0, z * options.depth},
                         {x * options.width, top, z * options.depth}, 0.06f, 5);
        }
    }
    return poles.painted(palette::darkWood);
}

}  // namespace

Piece canopy(const PieceOptions& options) {
    constexpr int stripes = 5;
    Random random(options.seed);
    const Color color = options.color.value_or(anyCloth(random));
    Shape cloth = sheet(6, stripes, [&](float u, float v) {
        // Zero at both ends and 1 in the middle, so the corners stay on the posts. Halfway along,
        // a width of 4 m sinks by 0.36 m, and the depth is drawn in to 0.8.
        const float belly = 4 * u * (1 - u);
        return Vec3{(u - 0.5f) * options.width,
                    options.height - belly * options.width * 0.09f + v * 0.3f,
                    (v - 0.5f) * options.depth * (1 - 0.2f * belly)};
    });
    for (std::size_t i = 0; i < cloth.faces.size(); ++i) {
        // Six faces make one stripe, the first argument given to sheet(). With five stripes both
        // outer ones take the colour.
        cloth.faces[i].colors.fill(i / 6 % 2 ? palette::canvas : color);
    }
    // It hides whoever stands under it from above, but a shot goes through cloth.
    Piece piece{.detail = cloth.twoSided()};
    piece.block(cloth);
    // Marks the blocker just added, so it has to follow block() directly.
    piece.blockers.back().veil = true;
    if (options.posts) piece.body = awningPosts(options);
    return piece;
}

Piece bunting(const PieceOptions& options) {
    Random random(options.seed);
    // One flag for each segment, about every 0.6 m; it covers 0.72 of its segment and leaves the
    // rest as a gap.
    const Polyline line = spanOf(options, roundToInt(options.width / 0.6f));
    Shape flags;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 left = line[i - 1], right = lerp(left, line[i], 0.72f);
        const Vec3 tip = (left + right) / 2.0f + Vec3{0, -0.5f, random.range(-0.12f, 0.12f)};
        // Each third flag is white and draws no cloth.
        flags.addFace({left, right, tip}, i % 3 ? anyCloth(random) : palette::whitewash);
    }
    return {.detail = cord(options) + flags.twoSided(), .flimsy = true};
}

Piece laundry(const PieceOptions& options) {
    Random random(options.seed);
    // At least four segments, because the loop leaves the first and last bare: with five points
    // `i` takes 2 and 3, so two pieces hang.
    const Polyline line = spanOf(options, std::max(4, roundToInt(options.width / 0.8f)));
    Shape washing;
    for (std::size_t i = 2; i + 1 < line.size(); ++i) {
        const Vec3 left = line[i - 1], right = lerp(left, line[i], random.range(0.6f, 0.9f));
        // One offset for both lower corners, so each piece hangs as a parallelogram.
        const Vec3 fall{0, -random.range(0.5f, 1.0f), random.range(-0.15f, 0.15f)};
        washing.addFace({left, right, right + fall, left + fall},
                        random.chance(0.4f) ? palette::whitewash : anyCloth(random));
    }
    return {.detail = cord(options) + washing.twoSided()};
}

Piece pole(const PieceOptions& options) {
    const float arm = options.height - crossArmDrop;
    Piece piece;
    piece.addSolid(taperedRod({0, -footing, 0}, {0, options.height, 0}, 0.15f, 0.09f, 5)
                       .painted(palette::darkWood));
    piece.body += box({0.09f, 0.11f, crossArmReach * 2 + 0.3f})
                      .moved(0, arm - 0.2f, 0)
                      .painted(palette::darkWood);
    // The insulator's top comes to `arm` + 0.02 at `crossArmReach` from the pole, which is where
    // powerLine() runs its wires.
    piece.detail =
        (post(0.09f, 0.17f).moved(0, arm - 0.15f, crossArmReach).painted(palette::whitewash) +
         rod({0, arm - 0.9f, 0}, {0, arm - 0.2f, 0.55f}, 0.03f, 3).painted(palette::darkMetal))
            .mirrored(axis::forward);
    return piece;
}

Piece powerLine(const PieceOptions& options) {
    Piece piece{
        .detail = cord(options).moved(0, -crossArmDrop, crossArmReach).mirrored(axis::forward),
        .flimsy = true};
    // The pole stands at the left end only, so that pieces set end to end share one between two
    // spans.
    piece.add(pole(options), {-options.width / 2, 0, 0});
    return piece;
}

Piece mast(const PieceOptions& options) {
    constexpr int bays = 7;
    // Gives a corner of the mast at the foot of a bay. The distance from the axis shrinks from 1 m
    // to 0.15 m at the top; the cast avoids an integer division, which would give 0 for all but
    // the top.
    const auto leg = [&](int bay, float turn) {
        const float up = static_cast<float>(bay) / bays;
        return euler(0, turn, 0) * Vec3{lerp(1.0f, 0.15f, up), options.height * up, 0};
    };
    Piece piece;
    for (int bay = 0; bay < bays; ++bay) {
        const Color paint = bay % 2 ? palette::whitewash : palette::rust;
        piece.body += rod(leg(bay, 0), leg(bay + 1, 0), 0.07f, 3).ringed(3).painted(paint);
        // Each brace climbs one bay while moving on to the next corner, 120 degrees round, so
        // three of them close the lattice.
        piece.detail += rod(leg(bay, 0), leg(bay + 1, 120), 0.04f, 3).ringed(3).painted(paint);
    }
    piece.body += cylinder(0.6f, 0.35f, 8)
                      .turned(90, 0, 0)
                      .moved(0, options.height * 0.8f, 0.55f)
                      .painted(palette::concrete);
    // The plinth reaches 1.05 m from the middle, just enough to hold the feet at 1 m.
    piece.addSolid(founded({2.1f, 0.45f, 2.1f}).painted(palette::concrete));
    return piece;
}

Piece flag(const PieceOptions& options) {
    constexpr Vec2 size{2.2f, 1.35f};
    constexpr int columns = 6;
    // The ripple is multiplied by `u`, so it vanishes at the pole and grows towards the free end,
    // which also droops by 0.35 m.
    Shape cloth = sheet(columns, 3, [&](float u, float v) {
                      return Vec3{u * size.x, options.height - v * size.y - u * u * 0.35f,
                                  std::sin(u * 8 + v) * 0.2f * u};
                  }).painted(options.color.value_or(palette::enemyRed));
    // The second row of six faces, the middle one of three, becomes a dark stripe.
    for (int i = columns; i < 2 * columns; ++i) cloth.faces[i].colors.fill(palette::soot);
    Piece piece{.body = cloth.twoSided()};
    piece.addSolid(
        rod({0, -footing, 0}, {0, options.height + 0.2f, 0}, 0.06f, 5).painted(palette::steel));
    return piece;
}

Piece tent(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::olive);
    const float x = options.width / 2, z = options.depth / 2, ridge = options.height,
                eave = ridge * 0.55f;
    // Starts 0.3 m under the ground so that no gap shows at the foot. `sag` lowers the eaves and
    // the ridge but not the foot, so the skin dips between the hoops that stand at full height.
    const auto hoop = [&](float at, float sag) {
        return Polyline{{-x, -0.3f, at},
                        {-x * 0.9f, eave - sag, at},
                        {0, ridge - sag, at},
                        {x * 0.9f, eave - sag, at},
                        {x, -0.3f, at}};
    };
    const Shape skin =
        loft({hoop(-z, 0), hoop(-z / 2, 0.14f), hoop(0, 0), hoop(z / 2, 0.14f), hoop(z, 0)});
    // The three guys start at the eaves of the hoops without sag, at -z, 0 and z.
    const Shape guy =
        rod({x * 0.9f, eave, -z}, {x + 1, -0.1f, -z}, 0.02f, 3).repeated(3, {0, 0, z});
    const Shape flap =
        extrude({{0, ridge * 0.8f}, {0.65f, 0}, {1.05f, 0.2f}}, 0.12f).moved(0, 0, z + 0.05f);
    Piece piece{.body = skin.painted(color).varied(0.06f), .hull = skin};
    // The dark doorway lies 0.03 m in front of the end hoop, and the flaps stand further out, so
    // that neither is lost in the skin.
    piece.body.addFace({{-0.7f, 0, z + 0.03f}, {0.7f, 0, z + 0.03f}, {0, ridge * 0.8f, z + 0.03f}},
                       palette::interior);
    piece.detail = guy.mirrored().painted(palette::canvas) +
                   flap.mirrored().painted(color.shaded(1.2f)) +
                   post(0.08f, ridge + 0.35f)
                       .moved(0, 0, z)
                       .mirrored(axis::forward)
                       .painted(palette::darkWood);
    return piece;
}

}  // namespace content::scenery
