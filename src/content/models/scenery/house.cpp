/*
 * Builds a flat-roofed house from a seed and a size, and a flight of stairs that can also stand
 * alone. One Random, seeded in house(), goes by reference through the style, the storeys, the roof
 * and its clutter, so the order of the calls decides the look: an added or moved draw changes what
 * existing seeds give. Walls come first, then the plinth and the roof, and last either outside
 * stairs, a penthouse or clutter on the deck.
 */
#include <cmath>

#include "content/models/scenery/facade.h"
#include "content/models/scenery/parts.h"
#include "content/models/scenery/roof_clutter.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr float parapetThickness = 0.3f;
constexpr float stairWidth = 1.8f;
constexpr float landingDepth = 1.8f;

std::optional<Color> dadoFor(Color wall, int seed) {
    using namespace palette;
    // Seeds that are multiples of four get no dado. On whitewash, seed 5 gives ochre and seed 6
    // pale teal.
    if (seed % 4 == 0) return std::nullopt;
    if (wall == whitewash) return seed % 4 == 1 ? ochre : paleTeal;
    return lerp(wall, wall == mudBrick ? whitewash : terracotta, 0.6f);
}

FacadeStyle chooseStyle(const PieceOptions& options, Random& random) {
    using namespace palette;
    constexpr std::array walls{whitewash, whitewash, plaster, plaster, mudBrick, rosePlaster};
    constexpr std::array joinery{teal, teal, teal, indigo, paleTeal, wood};
    // value_or evaluates its argument even when a colour is given, so this draw is spent either
    // way and the later ones stay in step.
    const Color wall = options.color.value_or(random.pick(walls));
    return {.wall = wall.shaded(random.range(0.95f, 1.0f)),
            .trim = wall == whitewash ? lerp(plaster, ochre, 0.5f) : whitewash,
            .joinery = random.pick(joinery),
            .dado = dadoFor(wall, options.seed),
            .shops = options.shops};
}

/// A box of storeys, from `first` up to but not including `last`, with its base at y = 0.
Piece storeys(Vec2 plan, int first, int last, const FacadeStyle& style, Random& random) {
    Piece piece;
    for (int storey = first; storey < last; ++storey) {
        for (int side = 0; side < 4; ++side) {
            // Odd sides look along x, so width and depth swap: a plan of 8 by 6 gives side 1 a
            // facade 6 wide that stands 4 from the centre.
            const Vec2 extent = side % 2 ? Vec2{plan.y, plan.x} : plan;
            const Vec3 foot{0, (storey - first) * storeyHeight, extent.y / 2};
            piece.add(facade(extent.x, storey, side ? Aspect::side : Aspect::front, style, random),
                      euler(0, side * 90.0f, 0) * foot, side * 90.0f);
        }
    }
    piece.block({-plan.x / 2, -footing, -plan.y / 2},
                {plan.x / 2, (last - first) * storeyHeight, plan.y / 2});
    return piece;
}

Shape beamEnds(Vec2 plan) {
    // A front 8 wide gets 7 beams, centred from x = -3.3 to 3.3.
    const int count = static_cast<int>(plan.x / 1.1f);
    return box({0.15f, 0.15f, 0.45f})
        .without(-axis::forward)
        .moved(-0.55f * (count - 1), -0.2f, plan.y / 2 + 0.22f)
        .repeated(count, {1.1f, 0, 0})
        .painted(palette::darkWood);
}

/// A deck at y = 0 inside a parapet, which leaves `gap` metres open at the back of its +x side.
Piece roof(Vec2 plan, float gap, const FacadeStyle& style, Random& random) {
    const float height = gap > 0 ? 0.95f : random.range(0.5f, 0.9f);
    const float x = (plan.x - parapetThickness) / 2, z = (plan.y - parapetThickness) / 2;
    // The side runs fit between the front and back runs, so the corners don't overlap.
    const float between = plan.y - 2 * parapetThickness;
    Piece piece;
    piece.body = box({plan.x + 0.2f, 0.14f, plan.y + 0.2f})
                     .moved(0, -0.05f, 0)
                     .painted(style.trim)
                     .paintedFacing(axis::up, lerp(style.wall, palette::dirt, 0.45f));
    const auto addRun = [&](Vec2 size, Vec3 at) {
        piece.addSolid(slab({size.x, height, size.y})
                           .moved(at)
                           .painted(style.wall)
                           .paintedFacing(axis::up, style.trim));
    };
    addRun({plan.x, parapetThickness}, {0, 0, z});
    addRun({plan.x, parapetThickness}, {0, 0, -z});
    addRun({parapetThickness, between}, {-x, 0, 0});
    // Shortened by the gap and pushed forward by half of it, so the front end stays put. With a
    // depth of 6 and a gap of 1.5 the run covers z = -1.2 to 2.7 and leaves -2.7 to -1.2 open.
    addRun({parapetThickness, between - gap}, {x, 0, gap / 2});

    piece.detail = beamEnds(plan);
    if (random.chance(0.55f)) {
        const Shape horn = pyramid(0.5f, 0.5f).moved(x - 0.05f, height, z - 0.05f);
        piece.detail += horn.mirrored().mirrored(axis::forward).painted(style.trim);
    } else if (gap == 0 && random.chance(0.6f)) {
        const Shape crest = slab({plan.x * 0.4f, 0.3f, parapetThickness}) +
                            slab({plan.x * 0.18f, 0.3f, parapetThickness}).moved(0, 0.3f, 0);
        piece.detail += crest.moved(0, height, z).painted(style.wall);
    }
    return piece;
}

void addOutsideStairs(Piece& piece, Vec2 plan, float height, Color color) {
    const float x = (plan.x + stairWidth) / 2, run = height * 1.6f;
    const float back = -plan.y / 2;
    // The landing fills the back end up to roof level, and the stairs climb towards it from the
    // front.
    piece.addSolid(founded({stairWidth, height, landingDepth})
                       .moved(x, 0, back + landingDepth / 2)
                       .painted(color));
    piece.add(stairs({.width = stairWidth, .depth = run, .height = height, .color = color}),
              {x, 0, back + landingDepth + run / 2});
}

/// A smaller top storey in a back corner, which leaves a terrace in front of it.
void addPenthouse(Piece& piece, Vec2 plan, int storey, const FacadeStyle& style, Random& random) {
    const Vec2 size{std::max(3.5f, plan.x * random.range(0.5f, 0.7f)), plan.y * 0.68f};
    // How far the centre can shift while the walls stay 0.12 inside the plan's edge. A width of 5
    // on a plan of 8 gives 1.38.
    const Vec2 slack = (plan - size) / 2.0f - 0.12f;
    const Vec3 foot{random.chance(0.5f) ? slack.x : -slack.x, storey * storeyHeight, -slack.y};
    const Vec3 top = foot + axis::up * storeyHeight;
    piece.add(storeys(size, storey, storey + 1, style, random), foot);
    piece.add(roof(size, 0, style, random), top);
    piece.add(roofClutter(size, style.wall, random), top);
}

}  // namespace

Piece house(const PieceOptions& options) {
    Random random(options.seed);
    const FacadeStyle style = chooseStyle(options, random);
    const Vec2 plan{options.width, options.depth};
    constexpr std::array usualStoreys{1, 1, 2, 2, 2, 2, 3};
    const int count = options.storeys > 0 ? options.storeys : random.pick(usualStoreys);
    const bool stepped = !options.stairs && count > 1 && random.chance(count > 2 ? 1 : 0.5f);
    const int full = stepped ? count - 1 : count;
    const Vec3 deck{0, full * storeyHeight, 0};

    Piece piece = storeys(plan, 0, full, style, random);
    // Done before the plinth and the roof are added, so it works on the walls alone.
    piece.body = weathered(piece.body);
    piece.body += founded({plan.x + 0.1f, 0.3f, plan.y + 0.1f}).painted(palette::stone);
    // The gap is the landing's depth less the back parapet, which takes up the first 0.3 of it.
    piece.add(roof(plan, options.stairs ? landingDepth - parapetThickness : 0, style, random),
              deck);
    if (options.stairs) {
        addOutsideStairs(piece, plan, deck.y, style.wall);
    } else if (stepped) {
        addPenthouse(piece, plan, full, style, random);
    } else {
        piece.add(roofClutter(plan, style.wall, random), deck);
    }
    return piece;
}

Piece stairs(const PieceOptions& options) {
    const float run = options.depth, rise = options.height, front = run / 2;
    // The rise has to round to at least one step, because the slope of the ramp divides by this
    // count.
    const int steps = roundToInt(rise / 0.22f);
    Outline side{{-front, -footing}, {front, -footing}};
    for (int i = 0; i < steps; ++i) {
        const float y = rise * (i + 1) / steps;
        side.push_back({front - run * i / steps, y});
        side.push_back({front - run * (i + 1) / steps, y});
    }
    const Color color = options.color.value_or(palette::plaster);
    // With a run of 4.8 and a rise of 2.2 there are 10 steps of 0.48, so the ramp starts at 2.88
    // and passes x = 2.4 at y = 0.22, right on the first edge.
    const float toe = front + run / steps;  // Feet glide up a ramp over the edges of the steps.
    return {.body = extrudeSide(side, options.width)
                        .painted(color)
                        .paintedFacing(axis::up, lerp(color, palette::stone, 0.6f)),
            .hull = extrudeSide({{-front, 0}, {toe, 0}, {toe - run, rise}, {-front, rise}},
                                options.width)};
}

}  // namespace content::scenery
