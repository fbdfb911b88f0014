/*
 * Models the fixed and moving furniture of a level from simple shapes. A `Piece` takes its main
 * parts through `addSolid` and its trimmings straight into `body`, while the lantern, door leaf,
 * saw blade and skiff are bare shapes. Several share dimensions with a partner, such as the door
 * with its doorway, and those must change together.
 */
#include "content/models/props/prop_models.h"
#include "content/models/scenery/parts.h"

namespace content::props {

using namespace engine;
using namespace scenery;

Piece lampPost() {
    // The lantern's own hanging rod ends 0.45 above its origin, so a lantern at `lanternPlace`
    // meets the arm here.
    const Vec3 hook = lanternPlace + Vec3{0, 0.45f, 0};
    const Vec3 head{0, hook.y, 0};
    Piece piece;
    piece.addSolid(post(0.13f, hook.y + 0.2f).painted(palette::darkWood));
    piece.body += founded({0.34f, 0.3f, 0.34f}).painted(palette::stone) +
                  (beam(head, hook + Vec3{0, 0, 0.1f}, {0.07f, 0.07f}) +
                   rod(head - Vec3{0, 0.4f, 0}, lerp(head, hook, 0.6f), 0.025f, 4))
                      .painted(palette::darkWood);
    return piece;
}

Shape lanternCage() {
    // The bars flare from 0.09 to 0.13 off the centre. The glass has half widths of 0.085 and
    // 0.125, so it sits just inside them.
    const Shape bar = rod({0.09f, -0.17f, 0.09f}, {0.13f, 0.17f, 0.13f}, 0.014f, 4).ringed(4);
    return (bar + pyramid(0.34f, 0.14f).moved(0, 0.17f, 0) +
            box({0.2f, 0.04f, 0.2f}).moved(0, -0.18f, 0) +
            rod({0, 0.28f, 0}, {0, 0.45f, 0}, 0.012f, 4))
        .painted(palette::darkMetal);
}

Shape lanternGlass() {
    return taperedBox({0.17f, 0.33f, 0.17f}, {0.25f, 0.25f}).painted(palette::lamp);
}

Piece doorway() {
    constexpr float halfWidth = 2.6f, height = 3, halfDepth = 0.2f;
    // The opening is 0.1 narrower than the leaf on each side, and the lintel hangs 0.1 below the
    // leaf's top, so a closed leaf overlaps the wall all round with no gap to see through.
    constexpr float halfGap = doorSize.x / 2 - 0.1f;
    const Shape pier = boxBetween({halfGap, -footing, -halfDepth}, {halfWidth, height, halfDepth});
    const Shape lintel =
        boxBetween({-halfGap, doorSize.y - 0.1f, -halfDepth}, {halfGap, height, halfDepth});
    Piece piece;
    for (const Shape& part : {pier, pier.reflected(), lintel}) {
        piece.addSolid(weathered(part.painted(palette::plaster)));
    }
    // Starts at the closed leaf's left edge and runs for two door widths, which leaves room to
    // slide the leaf fully clear to the right. It stands 0.07 in front of the wall's face.
    const Vec3 rail{-doorSize.x / 2, doorSize.y + 0.06f, halfDepth + 0.07f};
    piece.body += box({2 * halfWidth + 0.1f, 0.14f, 0.55f}, 0.03f)
                      .moved(0, height, 0)
                      .painted(palette::stone) +
                  beam(rail, rail + axis::right * (2 * doorSize.x), {0.12f, 0.1f})
                      .painted(palette::darkMetal);
    return piece;
}

Shape doorLeaf() {
    constexpr int planks = 6;
    constexpr float pitch = doorSize.x / planks;
    const Shape plank = slab({pitch - 0.015f, doorSize.y, doorSize.z});
    const Shape batten =
        box({doorSize.x, 0.12f, 0.14f}).moved(0, 0.4f, 0).repeated(2, {0, 1.6f, 0});
    // Centres the row: the first plank lies half a pitch inside the left edge. A door 1.8 wide
    // would have a pitch of 0.3 and planks from -0.75 to 0.75.
    return plank.moved((pitch - doorSize.x) / 2, 0, 0)
               .repeated(planks, {pitch, 0, 0})
               .painted(palette::teal)
               .varied(0.05f) +
           batten.painted(palette::darkMetal) +
           box({0.05f, 0.35f, 0.22f}).moved(-0.6f, 1.15f, 0).painted(palette::brass);
}

Piece scaffold() {
    constexpr float top = scaffoldHeight, half = 1.1f, rail = top + 1;
    // The deck is built round the origin and then moved back, so its front edge lies at z -0.1,
    // just behind the ladder at 0.
    constexpr Vec3 centre{0, 0, -half - 0.1f};
    const auto timber = [](Vec3 from, Vec3 to) { return beam(from, to, {0.07f, 0.09f}); };
    const Shape side = timber({half, 0.3f, half}, {half, top - 0.3f, -half}) +
                       timber({half, rail, half}, {half, rail, -half});

    Piece deck;
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Legs run on past the deck to the height of the rail, where they serve as its posts.
        const Shape leg = founded({0.15f, rail, 0.15f}).moved(half, 0, half).turned(0, turn, 0);
        deck.addSolid(leg.painted(palette::darkWood));
        // The turn of 270 would brace and rail off the front, which has to stay open for the
        // ladder.
        if (turn < 270) deck.body += side.turned(0, turn, 0).painted(palette::wood);
    }
    // Six boards 0.35 deep at a pitch of 0.37 leave gaps of 0.02 and span the deck from -1.095 to
    // 1.105. Their upper faces lie at `top`.
    const Shape board = box({2 * half, 0.1f, 0.35f}).moved(0, top - 0.05f, 0.18f - half);
    deck.addSolid(board.repeated(6, {0, 0, 0.37f}).painted(palette::paleWood).varied(0.06f));

    Piece piece;
    piece.add(deck, centre);
    piece.body += (timber({0.3f, -0.2f, 0}, {0.3f, rail, 0}).mirrored() +
                   rod({-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, 0.03f, 4).repeated(10, {0, 0.32f, 0}))
                      .painted(palette::paleWood);
    // One plain box stands in for the thin stiles and rungs, up to the deck and back to its edge.
    piece.block({-0.35f, 0, -0.1f}, {0.35f, top, 0.02f});
    return piece;
}

Piece sawBench() {
    constexpr float top = sawBenchHeight;
    const Shape leg = post(0.1f, top - 0.05f).moved(0.36f, 0, 0.8f).mirrored();
    const Shape stripes = box({0.92f, 0.12f, 0.2f}).moved(0, top - 0.06f, -0.9f);
    Piece piece;
    // Mirrored on both axes, one leg makes four. The yellow and black blocks are 0.2 long and each
    // colour repeats every 0.4, so they interlock into one top from -1 to 1.
    piece.addSolid(leg.mirrored(axis::forward).painted(palette::darkMetal) +
                   stripes.repeated(5, {0, 0, 0.4f}).painted(palette::hazardYellow) +
                   stripes.moved(0, 0, 0.2f).repeated(5, {0, 0, 0.4f}).painted(palette::soot));
    piece.body += slab({0.3f, 0.34f, 0.45f}, 0.05f).moved(0.1f, 0, 0).painted(palette::olive);
    return piece;
}

Shape sawBlade() {
    const Shape tooth = extrudeSide({{-0.07f, 0}, {0.07f, 0}, {0.08f, 0.1f}}, 0.015f);
    // Teeth start 0.02 inside the disc's edge, so no gap shows, and their tips reach `sawRadius`.
    // Disc and ring both lie round the x axis, which is the one to spin the blade about.
    return (cylinder(sawRadius - 0.08f, 0.02f, 14).turned(0, 0, 90) +
            tooth.moved(0, sawRadius - 0.1f, 0).ringed(14, axis::right))
               .painted(palette::steel) +
           cylinder(0.09f, 0.07f, 6).turned(0, 0, 90).painted(palette::enemyRed);
}

Piece trough() {
    constexpr float kerb = 0.25f, height = troughWater.y + 0.12f;
    // The sides run past the water by a kerb at each end and the end walls fit between them, so
    // the corners do not overlap.
    const Shape side = slab({troughWater.x + 2 * kerb, height + footing, kerb}, 0.04f)
                           .moved(0, -footing, (troughWater.z + kerb) / 2);
    const Shape end = slab({kerb, height + footing, troughWater.z}, 0.04f)
                          .moved((troughWater.x + kerb) / 2, -footing, 0);
    Piece piece;
    for (const Shape& wall : {side, side.reflected(axis::forward), end, end.reflected()}) {
        piece.addSolid(wall.painted(palette::stone));
    }
    const Polyline spout{{0, 0, 0}, {0, 1.05f, 0}, {0.12f, 1.15f, 0}, {0.45f, 1.05f, 0}};
    // The pipe rises through the kerb, 0.1 outside the water, and its mouth ends 0.35 in from the
    // water's edge.
    piece.body +=
        tube(spout, 0.05f).moved(-troughWater.x / 2 - 0.1f, 0, 0).painted(palette::copper);
    return piece;
}

Shape skiff() {
    const Outline plan{{0, 5.2f},      {0.9f, 3.6f}, {1.25f, 1},   {1.1f, -2.6f},
                       {-1.1f, -2.6f}, {-1.25f, 1},  {-0.9f, 3.6f}};
    Polyline gunwale;
    for (Vec2 corner : plan) gunwale.push_back({corner.x, 0.62f, corner.y});
    // Repeats the first corner to close the rail round the hull.
    gunwale.push_back(gunwale.front());
    // The farther thwart lies at z 3, where the hull is about 0.98 to each side, so a width of 1.9
    // only just fits.
    const Shape thwart = box({1.9f, 0.08f, 0.35f}).moved(0, 0.62f, 2).repeated(2, {0, 0, 1});
    return extrudeUp(plan, 0.5f, 0.05f)
               .painted(palette::olive)
               .paintedFacing(axis::up, palette::wood) +
           tube(gunwale, 0.14f).painted(palette::darkOlive) + thwart.painted(palette::paleWood) +
           taperedRod({0, 0.5f, 0}, {0, 1.55f, 0}, 0.14f, 0.06f).painted(palette::gunMetal);
}

}  // namespace content::props
