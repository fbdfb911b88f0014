/*
 * Builds walls, gates, towers and a fence, standing on y = 0 with masonry carried down to
 * -footing. Two helpers do the shared work: one cuts an arch through a wall for the archway and
 * the gatehouse, the other makes the battlemented tower for the bastion and the gatehouse's
 * flanks. Visible shapes go to body and detail, and plainer blocks are given separately for what
 * obstructs. Pieces that vary seed their own generator from the options, so the same options
 * repeat the same result as long as the order of draws is kept.
 */
#include "content/models/scenery/parts.h"
#include "content/models/scenery/wall_fittings.h"

namespace content::scenery {

using namespace engine;

namespace {

/// Patches of brick on both faces of a wall.
Shape scars(Vec3 size, Color color, Random& random) {
    Shape patches;
    // One patch for about every 2 m, and none on low or narrow walls. The height test also keeps
    // the range below in order, since size.y - 0.7 must exceed 0.3.
    for (int i = 0, count = size.y > 1.2f && size.x > 2 ? roundToInt(size.x / 2) : 0; i < count;
         ++i) {
        // Spreads the patches evenly, half a metre in from each end: three on a 6 m wall sit at
        // -1.67, 0 and 1.67.
        const float x = ((i + 0.5f) / count - 0.5f) * (size.x - 1);
        // The half turn comes after the move, so it carries the patch to the far face, where x is
        // also reversed.
        patches += bareBricks(color, random)
                       .moved(x, random.range(0.3f, size.y - 0.7f), size.z / 2)
                       .turned(0, random.chance(0.5f) ? 180 : 0, 0);
    }
    return patches;
}

/// A wall of `size` with an arch through it, ringed with lighter and darker stones.
Piece piercedWall(Vec3 size, Vec2 opening, Color color) {
    const float x = size.x / 2, z = size.z / 2;
    const Outline hole = archOutline(opening.x, opening.y);
    Outline front{{-x, -footing}, {-x, size.y}, {x, size.y}, {x, -footing}};
    // The arch's points continue the outer outline, so the opening is a notch that starts at the
    // ground instead of a separate hole.
    front.insert(front.end(), hole.begin(), hole.end());

    Piece piece{.body = weathered(extrude(front, size.z).painted(color))};
    // The same kind of outline with a larger opening. The loop pairs its points with those of the
    // hole by index, so both must have the same number.
    const Outline rim = archOutline(opening.x * 1.1f + 0.35f, opening.y * 1.04f + 0.2f);
    for (std::size_t i = 1; i < hole.size(); ++i) {
        // The comparison reverses the alternation past the middle, so the stones match from either
        // foot. With nine points the eight stones run pale, dark, pale, dark, dark, pale, dark,
        // pale.
        piece.detail.addFace(
            {{rim[i - 1], z + 0.03f},
             {rim[i], z + 0.03f},
             {hole[i], z + 0.03f},
             {hole[i - 1], z + 0.03f}},
            (i % 2 == 0) == (i <= hole.size() / 2) ? palette::terracotta : palette::whitewash);
    }
    // The stones were laid on the +z face only, and the mirrored copy supplies the other.
    piece.detail = piece.detail.mirrored(axis::forward);
    for (float side : {-1.0f, 1.0f}) {
        // Two jambs and a lintel leave the passage open, where one box would shut it. For side -1
        // the first corner has the larger x, so block must take corners in either order.
        piece.block({side * opening.x / 2, 0, -z}, {side * x, size.y, z});
    }
    piece.block({-x, hole[4].y, -z}, {x, size.y, z});
    return piece;
}

/// A square, battlemented tower that leans inwards.
Piece fortTower(float width, float height, Color color) {
    const float top = width * 0.84f;
    Piece piece;
    // The box is centred on its own middle, so this shift makes it run from -footing up to the
    // height.
    piece.body = weathered(taperedBox({width, height + footing, width}, {top, top})
                               .moved(0, (height - footing) / 2, 0)
                               .painted(color));
    // A straight box in place of the leaning walls: at 0.96 of the width it lies a little inside
    // the foot and outside the top, which is 0.84.
    piece.block(founded({width * 0.96f, height, width * 0.96f}));
    piece.body +=
        box({top + 0.5f, 0.6f, top + 0.5f}).moved(0, height, 0).painted(color.shaded(1.08f));
    // The coping is 0.6 thick and centred on the height, so the merlons stand on its top at height
    // + 0.3.
    piece.body +=
        merlons(top + 0.3f, 0.4f).moved(0, height + 0.3f, top / 2).ringed(4).painted(color);
    // The wall leans in as it rises. At 0.62 of the height its face is about 0.45 of the width
    // from the axis, and the extra 0.03 brings the slit just clear of it.
    const Shape slit = archPanel(0.4f, 1.2f).moved(0, height * 0.62f, width * 0.45f + 0.03f);
    const Shape frieze =
        panel(0.32f, 0.32f).turned(0, 0, 45).moved(-1.2f, height - 0.9f, width * 0.43f + 0.04f);
    piece.detail = (slit.painted(palette::interior) +
                    frieze.repeated(5, {0.6f, 0, 0}).painted(palette::whitewash))
                       .ringed(4);
    return piece;
}

}  // namespace

Piece wall(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = options.color.value_or(palette::plaster);
    const Vec3 size{options.width, options.height, options.depth};
    const float pierWidth = size.z + 0.2f, pierHeight = size.y + 0.2f, capWidth = pierWidth + 0.14f;
    const Color capColor = lerp(color, palette::terracotta, 0.55f);
    const Shape pier = founded({pierWidth, pierHeight, pierWidth}).painted(color.shaded(0.95f)) +
                       (taperedBox({pierWidth, 0.12f, pierWidth}, {capWidth, capWidth})
                            .moved(0, pierHeight + 0.06f, 0) +
                        pyramid(capWidth, 0.2f).moved(0, pierHeight + 0.12f, 0))
                           .painted(capColor);
    const float plinthWidth = pierWidth + 0.12f;
    const Shape plinth =
        slab({plinthWidth, 0.42f, plinthWidth}).painted(palette::stone.shaded(0.94f));
    Piece piece;
    // The wall and its footing run between the piers, not into them: the corners of a face inside
    // a pier would be baked as wholly shut in, and darken the whole face.
    piece.body += weathered(founded({size.x - pierWidth, size.y, size.z}).painted(color));
    piece.block(founded(size));
    // One pier is a little stouter, and swallows that of the next length of wall.
    const auto atBothEnds = [&](const Shape& part) {
        return part.moved(-size.x / 2, 0, 0) +
               part.scaled({1.06f, 1.01f, 1.06f}).moved(size.x / 2, 0, 0);
    };
    piece.body += weathered(atBothEnds(pier));
    // These patches draw from the generator before the creeper does, so a change to their number
    // also changes which walls are overgrown.
    piece.detail = scars(size, color, random) +
                   taperedBox({size.x, 0.12f, size.z + 0.14f}, {size.x, size.z * 0.5f})
                       .moved(0, size.y + 0.06f, 0)
                       .painted(capColor);
    // Stops at the centres of the two plinths' inner halves' outer limits: it is one plinth width
    // shorter than the wall, so it just meets both plinths.
    piece.detail += slab({size.x - plinthWidth, 0.3f, size.z + 0.1f}).painted(palette::stone) +
                    atBothEnds(plinth);
    // The height is tested first, so a wall of 2 m or less makes no draw here.
    if (size.y > 2 && random.chance(0.3f)) {
        piece.detail += creeper(size.y + 0.2f, random).moved(0, 0, size.z / 2).ringed(2);
    }
    return piece;
}

Piece ruinedWall(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = options.color.value_or(palette::mudBrick);
    const int columns = std::max(3, roundToInt(options.width / 0.9f));
    const float pitch = options.width / columns, z = options.depth / 2;
    // Where along the wall the ruin stands tallest, from 0 at the left end to 1 at the right.
    const float peak = random.range(0.0f, 1.0f);
    // Begins along the bottom from right to left, so the loop can add the broken top from left to
    // right and close the outline.
    Outline front{{options.width / 2, -footing}, {-options.width / 2, -footing}};
    Piece piece;
    for (int i = 0; i < columns; ++i) {
        const float left = i * pitch - options.width / 2;
        // Falls away with distance from the peak. With five columns and the peak at 0.5, the
        // middle one keeps its full height and the end ones 0.68, before the random factor.
        const float standing = 1 - 0.8f * std::abs((i + 0.5f) / columns - peak);
        const float y = options.height * standing * random.range(0.8f, 1.0f);
        // Starting 0.1 m late makes the break between columns a steep slope instead of a sheer
        // step. The first column has no neighbour and starts at the very end.
        front.push_back({left + (i > 0 ? 0.1f : 0), y});
        front.push_back({left + pitch, y + random.range(-0.1f, 0.1f)});
        piece.block({left, -footing, -z}, {left + pitch, y, z});
    }
    piece.body = weathered(extrude(front, options.depth).painted(color));
    // A height of 1.25 just passes the limit of 1.2 in scars, whatever the wall's own height, and
    // keeps the patches low. The scaling draws them in and down further, but leaves z alone so
    // that they stay on the faces.
    piece.detail =
        scars({options.width, 1.25f, options.depth}, color, random).scaled({0.8f, 0.7f, 1});
    piece.add(rubble({.width = 2.4f, .color = color, .seed = options.seed}), {0, 0, 0.5f});
    return piece;
}

Piece rampart(const PieceOptions& options) {
    Random random(options.seed);
    const Color color = options.color.value_or(palette::mudBrick);
    const Vec3 size{options.width, options.height, options.depth};
    // Stands at the +x end only, so in a row each length supplies the buttress at one joint. Its
    // top is 0.3 m below the top of the wall.
    const Shape buttress = taperedBox({1, size.y + footing, size.z + 1.3f}, {0.7f, size.z + 0.1f})
                               .moved(size.x / 2, (size.y - footing) / 2 - 0.3f, 0);
    Piece piece;
    piece.addSolid(weathered(founded(size).painted(color)));
    piece.body += weathered(buttress.painted(color.shaded(0.95f)));
    // The obstacle is a fifth shallower than the visible buttress. For a wall 2 m thick its foot
    // is 2.64 deep instead of 3.3, which still projects from the wall.
    piece.block(buttress.warped([](Vec3 at) { return at * Vec3{1, 1, 0.8f}; }));
    piece.body +=
        slab({size.x, 0.2f, size.z + 0.2f}).moved(0, size.y - 0.1f, 0).painted(color.shaded(1.1f));
    piece.detail = scars(size, color.shaded(0.9f), random) +
                   merlons(size.x, size.z * 0.6f).moved(0, size.y + 0.1f, 0).painted(color);
    piece.detail += slab({size.x, 0.75f, size.z + 0.2f}).painted(lerp(color, palette::stone, 0.6f));
    const Shape loophole =
        archPanel(0.22f, 0.7f).moved(size.x * 0.17f, size.y - 1.5f, size.z / 2 + 0.02f);
    piece.detail += loophole.mirrored().ringed(2).painted(palette::interior);
    const Shape joist = rod({0, 0, -size.z / 2 - 0.35f}, {0, 0, size.z / 2 + 0.35f}, 0.09f, 4);
    piece.detail += joist.moved(-size.x / 3, size.y - 0.55f, 0)
                        .repeated(3, {size.x / 3, 0, 0})
                        .painted(palette::darkWood);
    return piece;
}

Piece bastion(const PieceOptions& options) {
    return fortTower(options.width, options.height, options.color.value_or(palette::mudBrick));
}

Piece archway(const PieceOptions& options) {
    const Color color = options.color.value_or(palette::plaster);
    const Vec3 size{options.width, options.height, options.depth};
    // Leaves 0.6 m of wall on each side and 0.75 m above, so the piece must be larger than that.
    Piece piece = piercedWall(size, {size.x - 1.2f, size.y - 0.75f}, color);
    piece.body += taperedBox({size.x + 0.2f, 0.3f, size.z + 0.4f}, {size.x, 0.15f})
                      .moved(0, size.y + 0.15f, 0)
                      .painted(palette::terracotta);
    return piece;
}

Piece gatehouse(const PieceOptions& options) {
    constexpr float towerWidth = 5, thickness = 2.6f;
    Random random(options.seed);
    const Color color = options.color.value_or(palette::mudBrick);
    // The wall runs 1.5 m past the opening on each side, which gives it something to bury in the
    // towers.
    const float height = options.height, span = options.width + 3;
    Piece piece =
        piercedWall({span, height, thickness}, {options.width, height - 2}, color.shaded(1.1f));
    piece.body +=
        merlons(span - 1, 0.5f).moved(0, height, 1).mirrored(axis::forward).painted(color);
    piece.body +=
        box({span, 0.55f, thickness + 0.14f}).moved(0, height - 0.6f, 0).painted(palette::teal);
    // Starts half a spacing from the middle, so the mirrored halves meet without a gap or a
    // double. A span of 7 gives four on each half, from 0.4 to 2.8, and rounding down keeps the
    // last one on the wall.
    piece.detail += panel(0.3f, 0.3f)
                        .turned(0, 0, 45)
                        .moved(0.4f, height - 0.6f, thickness / 2 + 0.1f)
                        .repeated(static_cast<int>(span / 1.6f), {0.8f, 0, 0})
                        .mirrored()
                        .mirrored(axis::forward)
                        .painted(palette::whitewash);
    // Built once and added twice, so both towers carry the same rug pattern. The small tilt lets
    // the rug follow the leaning wall.
    Piece flank = fortTower(towerWidth, height + 2, color);
    flank.detail +=
        rug(1.4f, 3.2f, random).turned(-2, 0, 0).moved(0, height - 2.2f, 2.36f).ringed(2);
    for (float side : {-1.0f, 1.0f}) {
        // Centres each tower 3.2 m beyond the edge of the opening. Its 5 m foot then clears the
        // passage by 0.7 m, yet overlaps the wall's end by 0.8.
        piece.add(flank, {side * (options.width + towerWidth + 1.4f) / 2, 0, 0});
    }
    return piece;
}

Piece fence(const PieceOptions& options) {
    const float x = options.width / 2, height = options.height;
    const Shape rail =
        beam({-x, height * 0.42f, 0.07f}, {x, height * 0.42f, 0.07f}, {0.05f, 0.11f});
    Piece piece;
    // Posts at both ends and in the middle, with rails at 0.42 and 0.84 of the height.
    piece.detail = (founded({0.11f, height, 0.11f}).moved(-x, 0, 0).repeated(3, {x, 0, 0}) +
                    rail.repeated(2, {0, height * 0.42f, 0}))
                       .jittered(0.02f, options.seed)
                       .painted(palette::paleWood.shaded(0.8f));
    // One thin box covers posts and rails alike, so the gaps between the rails obstruct as well.
    piece.block({-x, 0, -0.05f}, {x, height * 0.9f, 0.1f});
    return piece;
}

}  // namespace content::scenery
