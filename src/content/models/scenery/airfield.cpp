/*
 * Models an airfield: a transport plane whole and wrecked, a jet, the paint and lamps of a runway,
 * and a windsock. Aircraft point along +z and are put together from lofted, lathed and wing
 * shapes. The transport is made in front, tail and +x wing sections, which transportPlane joins as
 * they stand and planeWreck throws about one by one. The runway is worked out for one end and
 * turned round for the other. Random choices come from the seed in the options, so the order of
 * the draws matters.
 */
#include "content/models/scenery/steelwork.h"

namespace content::scenery {

using namespace engine;

namespace {

/// Where an aerofoil is cut: the middle of its chord, and the chord's length.
struct Rib {
    Vec3 centre;
    float chord;
};

/// An aerofoil along +x.
Shape wing(Rib root, Rib tip) {
    const auto ring = [](Rib rib) {
        const auto at = [&](float y, float z) { return rib.centre + Vec3{0, y, z} * rib.chord; };
        // The nose is at +z, and the section is 0.07 + 0.04 = 0.11 of the chord thick, so a chord
        // of 3.4 gives 0.374. Both ribs list their points in the same order, which lets loft join
        // them without a twist.
        return Polyline{at(0, 0.5f), at(0.07f, 0.25f), at(0, -0.5f), at(-0.04f, 0.25f)};
    };
    return loft({ring(root), ring(tip)});
}

/// A wheel on a leg that reaches up to `top`.
Shape undercarriage(Vec3 top, float radius) {
    // Lower than the radius, so the tyre sinks a little: a wheel of 0.55 has its hub at 0.506 and
    // goes 0.044 below the ground.
    const Vec3 hub{top.x, radius * 0.92f, top.z};
    return cylinder(radius, radius * 0.7f, 8).turned(0, 0, 90).moved(hub).painted(palette::rubber) +
           rod(hub, top, 0.08f, 4).painted(palette::steel);
}

/// Looks up from y = 0.
Shape roundel(float radius) {
    return cylinder(radius, 0.06f, 8).painted(palette::enemyRed) +
           cylinder(radius / 2, 0.1f, 8).painted(palette::soot);
}

Shape transportFront(Color color) {
    const Shape hull = loftAlongZ({{{0, 2.2f, -2}, {2.8f, 2.8f}},
                                   {{0, 2.2f, 5}, {2.8f, 2.8f}},
                                   {{0, 2.15f, 6.2f}, {2.6f, 2.6f}},
                                   {{0, 1.8f, 7.2f}, {2.1f, 1.7f}},
                                   {{0, 1.65f, 8.4f}, {0.8f, 0.7f}}})
                           .paintedBy([&](const Face& face) {
                               // Faces are told apart by where their centres lie. The limits 8.3
                               // and -1.99 sit just inside the end sections at 8.4 and -2, so they
                               // catch the end faces. The rear one is covered by the tail on the
                               // whole plane and shows as a dark hole on the wreck.
                               const Vec3 at = face.centre();
                               if (at.z > 6.2f && at.z < 7.2f && at.y > 2.4f) return palette::glass;
                               return at.z > 8.3f || at.z < -1.99f ? palette::soot
                                      : at.y < 1.5f                ? palette::concrete
                                                                   : color;
                           });
    const Shape portholes =
        panel(0.4f, 0.4f).turned(0, 90, 0).moved(1.42f, 2.4f, -1).repeated(6, {0, 0, 1.05f});
    return hull + portholes.mirrored().painted(palette::glass);
}

Shape transportTail(Color color) {
    // The last section must stay equal to the first one of transportFront, or the whole plane
    // shows a step at z = -2.
    const Shape boom = loftAlongZ({{{0, 3.2f, -9.5f}, {0.6f, 0.6f}},
                                   {{0, 2.45f, -4.5f}, {2.4f, 2.3f}},
                                   {{0, 2.2f, -2}, {2.8f, 2.8f}}});
    // The fin is a wing along +x that the quarter turn stands upright. It is turned with its root
    // at y = 0 and then raised, so its tip comes to 3.2 + 3.8 = 7.
    const Shape fin =
        wing({{0, 0, -7.6f}, 3.6f}, {{3.8f, 0, -8.9f}, 1.6f}).turned(0, 0, 90).moved(0, 3.2f, 0);
    return (boom + fin + wing({{0, 3.3f, -8.3f}, 2.2f}, {{3.8f, 3.4f, -8.8f}, 1.1f}).mirrored())
               .painted(color)
               .paintedFacing(axis::forward, palette::soot, 3) +
           roundel(0.6f).scaled({1, 4, 1}).turned(0, 0, 90).moved(0, 5.2f, -8.2f);
}

/// The +x wing, with its engine and propeller.
Shape transportWing(Color color) {
    constexpr Vec3 hub{3.8f, 3.3f, 4.3f};
    const Shape nacelle = lathe({{0.2f, -4}, {0.65f, -2}, {0.65f, -0.4f}, {0.45f, -0.1f}}, 8)
                              .turned(90, 0, 0)
                              .moved(hub);
    // Raising the blade by half its length puts its root on the axis before it is ringed. The tips
    // then reach 1.6 from the hub, to x = 2.2, which clears the hull's side at 1.4.
    const Shape propeller = taperedBox({0.3f, 1.6f, 0.06f}, {0.14f, 0.04f})
                                .moved(0, 0.8f, 0)
                                .turned(0, 0, 20)
                                .ringed(3, axis::forward);
    return wing({{0, 3.6f, 1.4f}, 3.4f}, {{11, 3.9f, 1.1f}, 1.5f}).painted(color) +
           nacelle.painted(color.shaded(0.75f)) + propeller.moved(hub).painted(palette::soot) +
           cone(0.25f, 0.6f, 6).turned(90, 0, 0).moved(hub).painted(palette::saffron);
}

/// Paint on the ground.
Shape marking(float width, float depth) {
    // Paint lies at 0.015 and the skid marks at 0.008, so the layers do not flicker against the
    // ground or each other.
    return panel(width, depth).turned(-90, 0, 0).moved(0, 0.015f, 0);
}

/// Streaks of rubber along x, between `from` and `to`.
Shape skidMarks(float from, float to, Random& random) {
    Shape marks;
    for (int i = 0; i < 12; ++i) {
        // Braces fix the order of the draws from left to right. As arguments of an ordinary call
        // they could come in another order, and a seed would no longer give the same marks.
        const Vec3 centre{random.range(from, to), 0.008f, random.range(-2.5f, 2.5f)};
        const Vec3 along{random.range(4.0f, 11.0f), 0, random.range(-0.2f, 0.2f)},
            across{0, 0, 0.16f};
        Shape streak;
        // A long diamond, 0.32 wide in the middle and pointed at both ends. The corners run in the
        // order that makes it face up.
        streak.addFace({centre - along, centre + across, centre + along, centre - across},
                       palette::asphalt.shaded(0.85f));
        marks += streak.moved(0, 0, -1.4f).repeated(2, {0, 0, 2.8f});
    }
    return marks;
}

}  // namespace

Piece transportPlane(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::olive.shaded(1.25f));
    const Shape airframe =
        transportFront(color) + transportTail(color) + transportWing(color).mirrored();
    const Shape gear =
        undercarriage({1.45f, 1.8f, 0}, 0.55f).mirrored() + undercarriage({0, 1.2f, 6}, 0.4f);
    // The hull takes the airframe without the colour variation, which is there for the eye.
    return {.body = airframe.varied(0.04f) + gear, .hull = airframe + gear};
}

Piece planeWreck(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::concrete);
    // The wings are first lowered by about the height of their roots, so that the turns swing them
    // about the root and not about a point on the ground far below.
    const Shape parts =
        transportFront(color).turned(4, 0, 14).moved(0.5f, -1.1f, 1) +
        transportTail(color).turned(-5, 28, -16).moved(-1.5f, -1, -2.5f) +
        transportWing(color).moved(0, -3.6f, 0).turned(0, 10, -12).moved(0.6f, 2.3f, 1) +
        transportWing(color).reflected().moved(0, -3.3f, 0).turned(-8, -30, -4).moved(-4, 0, 2);
    Random random(options.seed);
    // One draw for each face: about three in ten are rusted by 0.55 and the rest by 0.1.
    return {.body = parts.paintedBy([&](const Face& face) {
                return lerp(face.colors[0], palette::rust, random.chance(0.3f) ? 0.55f : 0.1f);
            }),
            .hull = parts};
}

Piece jet(const PieceOptions& options) {
    constexpr float axle = 1.55f;
    const Color color = options.color.value_or(palette::steel.shaded(1.2f));
    const Shape fuselage =
        lathe({{0.5f, -5}, {0.75f, -3}, {0.8f, 1}, {0.65f, 3.6f}, {0.48f, 4.9f}}, 8)
            .turned(90, 0, 0)
            .painted(color)
            .paintedFacing(axis::forward, palette::soot, 5)
            .paintedFacing(-axis::forward, palette::soot, 5);
    // The fin is added after the mirroring, since it stands in the middle and would otherwise be
    // doubled. Heights here count from the fuselage's axis, which is raised to axle later.
    const Shape wings = (wing({{0.5f, -0.1f, -0.3f}, 4.4f}, {{4.2f, -0.2f, -2.2f}, 0.9f}) +
                         wing({{0.4f, 0.1f, -4}, 1.7f}, {{2.1f, 0.1f, -5}, 0.6f}))
                            .mirrored() +
                        wing({{0.4f, 0, -3.4f}, 3}, {{2.6f, 0, -5}, 0.9f}).turned(0, 0, 90);
    const Shape airframe = (fuselage + wings.painted(color.shaded(0.85f))).moved(0, axle, 0);
    const Shape missile = lathe({{0.12f, -1.1f}, {0.12f, 0.8f}, {0, 1.2f}}, 5)
                              .turned(90, 0, 0)
                              .moved(2.4f, axle - 0.5f, -0.8f);
    return {
        .body =
            airframe +
            ellipsoid({0.42f, 0.5f, 1.3f}, 8).moved(0, axle + 0.65f, 2.3f).painted(palette::glass) +
            cone(0.34f, 1.1f, 6).turned(90, 0, 0).moved(0, axle, 4.9f).painted(palette::enemyRed) +
            undercarriage({1.4f, axle - 0.1f, -1}, 0.34f).mirrored() +
            undercarriage({0, axle, 3.2f}, 0.28f),
        .detail = missile.mirrored().painted(palette::whitewash) +
                  roundel(0.42f).scaled({1, 4, 1}).turned(0, 0, 90).moved(0, axle + 1.45f, -4.1f),
        .hull = airframe};
}

Piece runwayMarks(const PieceOptions& options) {
    constexpr float pitch = 10;
    Random random(options.seed);
    const float end = options.width / 2, edge = options.depth / 2;
    // Whole lengths that fit in half the runway. A width of 100 gives 5 edge lines and 3 centre
    // dashes on a side; below 60 the count of dashes, two fewer, falls to zero or less.
    const int lengths = static_cast<int>(end / pitch);
    const Shape threshold = marking(8, 0.9f)
                                .moved(end - 6, 0, 1.6f)
                                .repeated(static_cast<int>(edge / 2.2f) - 1, {0, 0, 2});
    // Edge lines and threshold bars are mirrored across the runway. The centre dashes join
    // afterwards because they lie on the mirror plane.
    const Shape half =
        (marking(pitch, 0.3f).moved(pitch / 2, 0, edge - 0.8f).repeated(lengths, {pitch, 0, 0}) +
         threshold)
            .mirrored(axis::forward) +
        marking(pitch / 2, 0.5f).moved(pitch / 2, 0, 0).repeated(lengths - 2, {pitch, 0, 0});
    // Runway numbers are headings in tens of degrees, so those at opposite ends differ by 18, as
    // 27 and 9 do.
    const auto heading = [&](int number) {
        return stencil(number, 6).turned(-90, 90, 0).moved(end - 16, 0.015f, 0);
    };
    const Shape lamp = post(0.12f, 0.25f).painted(palette::gunMetal) +
                       pyramid(0.24f, 0.2f).moved(0, 0.25f, 0).painted(palette::saffron);
    return {
        .detail =
            skidMarks(0, end - 25, random).ringed(2) +
            (half.ringed(2) + heading(27) + heading(9).turned(0, 180, 0)).painted(palette::canvas) +
            lamp.moved(pitch / 2, 0, edge + 0.4f)
                .repeated(lengths, {pitch, 0, 0})
                .mirrored()
                .ringed(2),
        .flimsy = true};
}

Piece windsock(const PieceOptions& options) {
    constexpr int bands = 5;
    Piece piece;
    piece.addSolid(founded({0.12f, options.height, 0.12f}).painted(palette::steel));
    // The drop grows with the square of the distance: the fifth point is 2.75 out and 0.75 down. A
    // band's end radius equals the next one's start, 0.37 after the first, so the sock has no
    // steps.
    const auto along = [&](int band) {
        return Vec3{0.55f * band, options.height - 0.03f * band * band, 0};
    };
    for (int i = 0; i < bands; ++i) {
        piece.body += taperedRod(along(i), along(i + 1), 0.42f - 0.05f * i, 0.37f - 0.05f * i)
                          .painted(i % 2 ? palette::whitewash : palette::terracotta);
    }
    return piece;
}

}  // namespace content::scenery
