/*
 * Builds plants and water from solids and single faces, with two local helpers supplying the
 * leaves. Each builder seeds one random generator from the options and draws from it in sequence,
 * so adding or moving a draw changes what is drawn after it. Shapes are made round the origin,
 * turned, and only then moved into place; moving them first would swing them round the origin.
 */
#include <cmath>

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

/// A leaf along +z that starts `lift` degrees above level and droops. It is folded along its rib,
/// and its edges are cut into leaflets.
Shape frond(float length, float lift, Color color) {
    constexpr std::array widths{0.09f, 0.16f, 0.17f, 0.13f, 0.06f};
    Shape half;
    Vec3 rib;
    for (float width : widths) {
        // Each step is a fifth of the length and 19 degrees lower than the one before: a lift of
        // 68 runs 68, 49, 30, 11, -8, so the frond ends by hanging.
        const Vec3 step = euler(-lift, 0, 0) * axis::forward * (length / widths.size());
        const Vec3 tip = rib + step * 0.95f + Vec3{1, -0.45f, 0} * (width * length);
        // Only the +x half is made here. A leaflet starts half a step behind the rib's current
        // point, so neighbours overlap at the root and the cuts show at the outer edge.
        half.addFace({rib - step * 0.5f, rib + step, tip}, color);
        rib += step;
        lift -= 19;
    }
    // Sunlight shines through, so the underside is not left in the dark.
    return half.mirrored() + half.mirrored().insideOut().painted(color.shaded(1.35f));
}

/// Pointed blades that fan out from the origin.
Shape tuft(int blades, float height, Color color, Random& random) {
    Shape shape;
    for (int i = 0; i < blades; ++i) {
        Shape blade;
        const Vec3 tip{0, height * random.range(0.6f, 1.0f), height * random.range(0.2f, 0.7f)};
        blade.addFace({{-0.09f * height, -0.05f, 0.04f}, {0.09f * height, -0.05f, 0.04f}, tip},
                      color.shaded(random.range(0.85f, 1.1f)));
        // An even share of the circle plus up to 40 degrees, so blades may bunch but still reach
        // all round. With 4 blades the second points between 90 and 130 degrees.
        shape += blade.turned(0, 360.0f * i / blades + random.range(0.0f, 40.0f), 0);
    }
    // Each blade is one flat triangle, which needs a second side to be seen from behind.
    return shape.twoSided();
}

}  // namespace

Piece palm(const PieceOptions& options) {
    constexpr int joints = 5, fronds = 12;
    Random random(options.seed);
    const float height = options.height * random.range(0.75f, 1.2f),
                lean = random.range(0.4f, 1.5f);
    Polyline line;
    for (int i = 0; i <= joints; ++i) {
        const float up = static_cast<float>(i) / joints;
        // The lean grows with the square of the height, so the trunk starts upright and bends near
        // the top: at up = 0.4 it has only 0.16 of its lean.
        line.push_back({lean * up * up, lerp(-0.3f, height, up), 0});
    }
    const Vec3 crown = line.back();
    Piece piece;
    // Needs one radius for each of the joints + 1 points of the line, so this list has to change
    // together with `joints`.
    piece.body = taperedTube(line, {0.36f, 0.24f, 0.21f, 0.19f, 0.18f, 0.25f}, 5)
                     .painted(lerp(palette::wood, palette::dirt, 0.6f))
                     .varied(0.12f);
    for (int i = 0; i < fronds; ++i) {
        // Tiers 0, 1 and 2 start 68, 38 and 8 degrees above level. Fronds are 30 degrees apart, so
        // the four of one tier stand about 90 degrees apart.
        const int tier = i % 3;  // From young and upright to old and hanging.
        const Color green = lerp(palette::leaf.shaded(1.2f), palette::scrub, tier * 0.3f)
                                .shaded(random.range(0.88f, 1.05f));
        (tier == 2 ? piece.detail : piece.body) +=
            frond(random.range(3.0f, 3.7f), 68 - tier * 30.0f, green)
                .turned(0, 360.0f * i / fronds + random.range(-10.0f, 10.0f), 0)
                .moved(crown);
    }
    // Ringed before the move to the crown, because the copies are spread round the upright axis
    // through the origin.
    piece.detail += ellipsoid({0.2f, 0.32f, 0.2f}, 4)
                        .moved(0.32f, -0.4f, 0)
                        .ringed(3)
                        .moved(crown)
                        .painted(palette::ochre);
    // Covers the lower half of the trunk. 0.08 is close to 1/12, the mean of up * up over that
    // half, so the post follows the bend on average.
    piece.block(post(0.45f, height * 0.5f).moved(lean * 0.08f, 0, 0));
    return piece;
}

Piece acacia(const PieceOptions& options) {
    constexpr int boughs = 3;
    Random random(options.seed);
    // High enough that the boughs pass over the head of whoever stands against the trunk.
    const Vec3 fork{0.15f, options.height * 0.48f, 0};
    // Foot, radii and sideways reach stay the same for any height. With a height of 6 the visible
    // trunk ends at 2.88 and the blocking one at 2.1.
    const auto trunk = [&](float height) {
        return taperedRod({0, -0.3f, 0}, {fork.x, height, 0}, 0.26f, 0.18f, 5);
    };
    Piece piece;
    piece.body += trunk(fork.y).painted(palette::darkWood);
    // The box that stops shots and eyes is wider than the trunk, so it ends at chest height and
    // leaves the air beside the upper trunk open, as it always has.
    piece.block(trunk(options.height * 0.35f));
    for (int i = 0; i < boughs; ++i) {
        // The tips are spread 120 degrees apart round the origin, not round the fork. Each carries
        // one clump of the crown, seeded with i added so that the clumps differ.
        const Vec3 tip =
            euler(0, 360.0f * i / boughs, 0) *
            Vec3{random.range(1.2f, 2.0f), options.height * random.range(0.75f, 1.0f), 0};
        piece.body += taperedRod(fork, tip, 0.16f, 0.06f, 4).painted(palette::darkWood);
        piece.body += rock({3.8f, 0.95f, 3.4f}, options.seed + i)
                          .moved(tip)
                          .painted(lerp(palette::scrub, palette::leaf, random.range(0.2f, 0.7f)))
                          .varied(0.07f);
    }
    return piece;
}

Piece scrub(const PieceOptions& options) {
    Random random(options.seed);
    // value_or() evaluates its argument even when a colour is given, so the draw is always taken
    // and the tuft keeps its shape whether or not the colour is set.
    const Color color =
        options.color.value_or(lerp(palette::scrub, palette::leaf, random.range(-0.3f, 0.5f)));
    const float size = options.width;
    Piece piece;
    piece.detail = (rock(Vec3{1, 0.7f, 0.9f} * size, options.seed, 5).moved(0, size * 0.22f, 0) +
                    rock(Vec3{0.6f, 0.45f, 0.6f} * size, options.seed + 1, 4)
                        .moved(size * 0.5f, size * 0.12f, 0.2f))
                       .painted(color)
                       .varied(0.1f) +
                   tuft(7, size * 0.95f, color.shaded(1.1f), random);
    return piece;
}

Piece grass(const PieceOptions& options) {
    Random random(options.seed);
    const Color color =
        options.color.value_or(lerp(palette::straw, palette::scrub, random.value()));
    return {.detail = tuft(6, options.height, color, random) +
                      tuft(4, options.height * 0.6f, color, random).moved(0.45f, 0, 0.2f),
            .flimsy = true};
}

Piece pond(const PieceOptions& options) {
    // A wider pond gets more corners: a width of 10 gives 8 + 6 = 14.
    const int sides = 8 + roundToInt(options.width * 0.6f);
    Random random(options.seed);
    const Vec3 centre{0, 0.05f, 0}, radii{options.width / 2, 0, options.depth / 2};
    Polyline shore;
    for (int i = 0; i < sides; ++i) {
        // Dividing the random shift by the number of sides shrinks it along with the gap between
        // corners. With 14 sides the radius varies from -15 to +10 per cent.
        shore.push_back(centre + euler(0, 360.0f * i / sides, 0) * axis::forward * radii *
                                     (1 + random.range(-2.1f, 1.4f) / sides));
    }
    Piece piece;
    for (int i = 0; i < sides; ++i) {
        const Vec3 from = shore[i], to = shore[(i + 1) % sides];
        const auto bank = [](Vec3 at) { return flattened(at * 1.18f) - axis::up * 0.01f; };
        piece.body.addFace({centre, from, to}, palette::paleTeal);
        // Corner 0 is the centre, so the water fades from dark there to pale at the shore. This
        // has to run before the next addFace(), while back() is still the water.
        piece.body.faces.back().colors[0] = palette::water.shaded(0.8f);
        piece.body.addFace({from, bank(from), bank(to), to}, palette::dirt);
        piece.detail +=
            (random.chance(0.4f) ? rock({0.8f, 0.5f, 0.6f}, i, 5).painted(palette::stone)
                                 : tuft(8, 1.1f, palette::leaf, random))
                .moved(from * 1.05f);
    }
    return piece;
}

Piece reeds(const PieceOptions& options) {
    Random random(options.seed);
    Piece piece{.detail = tuft(9, options.height * 0.8f, palette::leaf, random), .flimsy = true};
    for (int i = 0; i < 4; ++i) {
        const Vec2 lean = random.insideUnitCircle() * 0.5f;
        const Vec3 tip{lean.x, options.height * random.range(0.8f, 1.1f), lean.y};
        // The thicker second rod covers the last fifth of the stalk. `tip * 0.8f` lies on the
        // stalk because the stalk starts at the origin.
        piece.detail += taperedRod({}, tip, 0.025f, 0, 3).painted(palette::scrub) +
                        taperedRod(tip * 0.8f, tip, 0.055f, 0, 3).painted(palette::wood);
    }
    return piece;
}

Piece stream(const PieceOptions& options) {
    constexpr int bends = 4;
    Random random(options.seed);
    // Four bends take the sine at 0, 90, 180, 270 and 360 degrees, giving offsets of 0, 0.6, 0,
    // -0.6 and 0. Both ends thus lie on z = 0, where streams laid end to end meet.
    const auto middle = [&](int bend) {
        const float along = static_cast<float>(bend) / bends;
        return Vec3{(along - 0.5f) * options.width, 0.05f, std::sin(toRadians(along * 360)) * 0.6f};
    };
    const Vec3 bank{0, 0, options.depth / 2};
    Piece piece;
    for (int i = 0; i < bends; ++i) {
        const Vec3 from = middle(i), to = middle(i + 1);
        const Color deep = palette::water, shallow = palette::paleTeal;
        // The corners of both strips run the same way round, so that they face the same side. The
        // colours follow the corner order: deep on the middle line, shallow along the banks.
        piece.body.addFace({from, from + bank, to + bank, to});
        piece.body.faces.back().colors = {deep, shallow, shallow, deep};
        piece.body.addFace({from, to, to - bank, from - bank});
        piece.body.faces.back().colors = {deep, deep, shallow, shallow};
        piece.detail += rock({0.9f, 0.5f, 0.7f}, options.seed + i, 5)
                            .moved(from + bank * random.range(-1.1f, 1.1f))
                            .painted(palette::stone);
    }
    return piece;
}

Piece waterfall(const PieceOptions& options) {
    // v runs from the lip, at full height and z = -depth, to the foot at z = 0. The drop goes with
    // the cube of v, so halfway out the water has lost only an eighth of its height.
    const Shape fall = sheet(7, 6, [&](float u, float v) {
        return Vec3{(u - 0.5f) * options.width * lerp(0.6f, 1.0f, v),
                    options.height * (1 - v * v * v), options.depth * (v - 1)};
    });
    const Color foam = lerp(palette::paleTeal, Color{}, 0.75f);
    Random random(options.seed);
    Piece piece{.body = fall.paintedBy([&](const Face&) {
        return lerp(palette::water, foam, random.range(0.3f, 1.2f));
    })};
    for (int i = -2; i <= 2; ++i) {
        piece.body += rock({1.3f, 0.8f, 1.2f}, i + 2, 5)
                          .moved(i * options.width / 4, 0.1f, 0.2f)
                          .painted(foam);
    }
    for (float side : {-0.25f, 0.02f, 0.27f}) {
        piece.motions.push_back(
            drifting({side * options.width, options.height, 0.4f - options.depth},
                     effects::cascade(options.height, options.depth, options.width * 0.7f)));
    }
    return piece;
}

Piece crops(const PieceOptions& options) {
    constexpr float rowPitch = 1.2f, plantPitch = 0.9f;
    Random random(options.seed);
    const Shape ridge =
        taperedBox({options.width, 0.3f, 0.9f}, {options.width - 0.4f, 0.3f}).without(-axis::up);
    Piece piece;
    for (float z = -options.depth / 2; z <= options.depth / 2; z += rowPitch) {
        piece.body += ridge.moved(0, 0, z).painted(palette::dirt.shaded(0.8f));
        // Plants start half a metre in from the end of the row: a width of 4 puts them at -1.5,
        // -0.6, 0.3 and 1.2.
        for (float x = 0.5f - options.width / 2; x < options.width / 2; x += plantPitch) {
            piece.detail += tuft(4, 0.7f, palette::leaf, random).moved(x, 0.12f, z);
        }
    }
    return piece;
}

}  // namespace content::scenery
