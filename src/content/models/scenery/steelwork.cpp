/*
 * Makes flat panels and thin rods into the fittings that other pieces reuse. Wall fittings are
 * built about x = 0 and a few centimetres in front of z = 0, so a caller only turns and moves them
 * on to a face. Where something repeats, the wanted spacing is first rounded to a whole count and
 * then stretched to fill the length exactly. The lattice also returns a hull, while the others are
 * plain shapes.
 */
#include "content/models/scenery/steelwork.h"

#include <string>

namespace content::scenery {

using namespace engine;

namespace {

constexpr Vec3 railRise{0, 1, 0};

/// One unit high. Strokes run clockwise from the top; the last crosses the middle.
Shape digit(int value) {
    // Strokes 0 to 5 go round the rim and 6 is the middle bar, so 1 is just the two right-hand
    // strokes. The value indexes this table directly and must be from 0 to 9.
    constexpr std::array<std::string_view, 10> strokesOf{
        "012345", "12", "01346", "01236", "1256", "02356", "023456", "012", "0123456", "012356"};
    constexpr std::array<Vec2, 7> centres{{{0, 0.44f},
                                           {0.24f, 0.25f},
                                           {0.24f, -0.25f},
                                           {0, -0.44f},
                                           {-0.24f, -0.25f},
                                           {-0.24f, 0.25f},
                                           {0, 0}}};
    Shape shape;
    for (char stroke : strokesOf[value]) {
        const Vec2 centre = centres[stroke - '0'];
        // Strokes on the centre line lie flat and those at the sides stand. The exact comparison
        // works because the centres are literals.
        shape += (centre.x == 0 ? panel(0.34f, 0.12f) : panel(0.12f, 0.48f)).moved({centre, 0});
    }
    return shape;
}

}  // namespace

Shape ribs(float width, float height, float pitch) {
    // At a width of 10 and a pitch of 0.6 this gives 17 stripes, 0.588 apart. The first sits half
    // a step in from the edge, which centres the row, and even a very narrow wall gets one.
    const int count = std::max(1, roundToInt(width / pitch));
    const float step = width / count;
    return panel(step * 0.35f, height)
        .moved((step - width) / 2, height / 2, 0.02f)
        .repeated(count, {step, 0, 0});
}

Shape handrail(Vec3 from, Vec3 to) {
    return rod(from + railRise, to + railRise, 0.04f, 3);
}

Shape railing(Vec3 from, Vec3 to) {
    // Bays of about 1.8 m need one post more than there are bays: a length of 5 makes three bays
    // and four posts. On a slope the posts stay upright, since both rails are raised straight up.
    const int bays = std::max(1, roundToInt(distance(from, to) / 1.8f));
    return handrail(from, to) + rod(from + railRise / 2.0f, to + railRise / 2.0f, 0.025f, 3) +
           rod(from, from + railRise, 0.035f, 3).repeated(bays + 1, (to - from) / float(bays));
}

Shape ladder(float height) {
    constexpr float pitch = 0.45f;
    // Rounding down keeps the last rung below the top: a height of 3 gives six, from 0.45 to 2.7.
    return (panel(0.07f, height).moved(0.27f, height / 2, 0).mirrored() +
            panel(0.5f, 0.05f).moved(0, pitch, 0).repeated(int(height / pitch), {0, pitch, 0}))
        .twoSided();
}

Piece lattice(float base, float top, float height, int bays, Color color) {
    // A corner point on the +z face at the top of the given number of bays. With base 4, top 2 and
    // four bays, joint 2 is halfway up and 1.5 from the axis.
    const auto joint = [&](int bay, float side) {
        const float up = static_cast<float>(bay) / bays, half = lerp(base, top, up) / 2;
        return Vec3{side * half, height * up, half};
    };
    const float gauge = 0.06f + base * 0.025f;
    Shape bracing;
    for (int bay = 0; bay < bays; ++bay) {
        // The side flips with each bay, so every diagonal starts where the last one ended.
        const float side = bay % 2 ? 1 : -1;
        bracing += rod(joint(bay, side), joint(bay + 1, -side), gauge * 0.45f, 3) +
                   rod(joint(bay + 1, -1), joint(bay + 1, 1), gauge * 0.5f, 3);
    }
    // The taper is linear in height, so one straight rod from bottom to top passes through all the
    // joints of its corner.
    const Shape legs = rod(joint(0, 1), joint(bays, 1), gauge, 4).ringed(4);
    const Shape pads = founded({gauge * 4, 0.35f, gauge * 4}).moved(joint(0, 1)).ringed(4);
    return {.body = (legs + bracing.ringed(4)).painted(color),
            .detail = pads.painted(palette::concrete),
            .hull = legs};
}

Shape hoop(float radius, float low, float high, int sides) {
    return lathe({{radius, low}, {radius, high}}, sides).without(axis::up).without(-axis::up);
}

Shape glazing(float width, float height) {
    return panel(width + 0.16f, height + 0.16f).moved(0, 0, 0.04f).painted(palette::whitewash) +
           panel(width / 2 - 0.03f, height)
               .moved(width / 4 + 0.015f, 0, 0.06f)
               .mirrored()
               .painted(palette::glass)
               .graded(palette::steel, -height / 2, height / 2);
}

Shape chevrons(float width, float height) {
    const int count = std::max(3, roundToInt(width / 0.5f));
    const float pitch = width / count, y = height / 2;
    const auto edge = [&](int i, float lean) {
        // The first and last edges have i % count equal to 0 and do not lean, which keeps the
        // board's ends square. The edges between lean by 0.3 of a pitch each way.
        return (i + (i % count ? lean : 0)) * pitch - width / 2;
    };
    Shape board;
    for (int i = 0; i < count; ++i) {
        board.addFace({{edge(i, -0.3f), -y, 0},
                       {edge(i + 1, -0.3f), -y, 0},
                       {edge(i + 1, 0.3f), y, 0},
                       {edge(i, 0.3f), y, 0}},
                      i % 2 ? palette::soot : palette::saffron);
    }
    return board;
}

Shape stencil(int number, float height) {
    constexpr float pitch = 0.78f;
    // The number must not be negative, as a minus sign would index outside the digit table. Layout
    // is in units of the height, with two digits at -0.39 and 0.39, and is scaled only at the end.
    const std::string digits = std::to_string(number);
    Shape shape;
    float x = -pitch * (digits.size() - 1) / 2;
    for (char figure : digits) {
        shape += digit(figure - '0').moved(x, 0, 0);
        x += pitch;
    }
    return shape.scaled(height).reflected();  // Seen from +z, x runs to the left.
}

}  // namespace content::scenery
