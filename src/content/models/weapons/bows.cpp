/*
 * Describes the crossbow and the bow as designs: a body, a string and a missile that move, the
 * holds of the hands, and the clips that drive them. Keys are offsets from rest, and the two rest
 * differently: the crossbow with its string on the latch, the bow with its string straight. A shot
 * therefore pushes the crossbow's string forwards, but starts the bow's from the drawn position. A
 * clip that ends away from rest has to be taken up at the same offset by the one that follows.
 */
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto nock = "Nock";

/// A string from `tip`, through `middle`, to `otherTip`, whose middle alone follows the part.
Part bowstring(Vec3 tip, Vec3 middle, Vec3 otherTip) {
    const Shape cord = rod(tip, middle, 2, 4) + rod(middle, otherTip, 2, 4);
    // The corners at the middle lie within 40 of the pivot and follow it, while those at the tips
    // are further off and stay with the frame, so that the two straight cords bend into a V.
    return {.name = nock, .shape = cord.painted(palette::canvas), .pivot = middle, .stretch = 40};
}

}  // namespace

Design crossbow() {
    constexpr float deck = 84, sightLine = 140;
    // Loosing moves the middle of the string from z = 130 to 330, level with the tips, so it ends
    // up straight.
    constexpr Vec3 tip{250, deck + 4, 330}, latch{0, deck + 6, 130}, loosed{0, 0, 200};
    const Outline limbPlan{{18, 452},  {120, 432}, {205, 380}, {256, 322},
                           {248, 318}, {198, 370}, {116, 418}, {18, 434}};
    const Shape limbs = (extrudeUp(limbPlan, 17).moved(0, deck - 10, 0).painted(palette::olive) +
                         cylinder(20, 10, 8).moved(tip).painted(palette::brass))
                            .mirrored();
    const Outline tiller{{-50, 44}, {-50, deck}, {450, deck}, {450, 56},
                         {340, 36}, {200, 36},   {170, 44}};
    const Shape stirrup = tube({{-30, 66, 450}, {-46, 62, 530}, {46, 62, 530}, {30, 66, 450}}, 5);
    const Shape stock = slab(tiller, 38, palette::paleWood.shaded(0.85f), 7) +
                        fullStock(-50, deck, walnut) +
                        block({120, 450}, {deck, deck + 2}, 14, bright, 0) +
                        block({425, 462}, {54, deck}, 64, blued, 4) +
                        block({20, 126}, {deck, deck + 22}, 32, blued, 4) +
                        pins({{40, 64}, {110, 64}, {380, 64}}, 38);
    // A bolt has its origin at the point, so placing that 360 ahead of the latch, at z = 490, puts
    // the tail on the string.
    const Vec3 point = latch + axis::forward * (boltLength / millimetre);

    Motion shot = recoil(frames(9), 25, 3);
    // The string stays forwards to the end of the shot, and the reload starts it from that same
    // offset.
    shot.paths.push_back({nock, held(0.1f, 1, loosed)});
    // Belongs to the string, not the frame, so the hand is carried along as the string is pulled
    // back.
    const Hold onString{latch + Vec3{-10, 16, -10}, {0, 0, -90}, {Fingers::closed, {7, 14}}, nock};
    const Hold onBolt = pinching(latch + Vec3{-4, 30, 90}, part::load);
    const Vec3 quiver{-260, -460, -120};
    // The last list is the left hand's: it takes the string at 0.16, while that is still forwards,
    // rides back with it by 0.4, then has hold of the bolt at 0.58, just before that leaves the
    // quiver at 0.6.
    const Motion reload{
        clip::reload,
        frames(54),
        {{frame, held(0.12f, 0.86f, {-10, 30, 0}, {8, -8, 22})},
         {nock, {{0, loosed}, {0.16f, loosed}, {0.4f}}},
         {part::load, {{0, quiver}, {0.6f, quiver}, {0.78f, {0, 30, 25}}, {0.86f}}}},
        {{0.16f, onString}, {0.42f, onString}, {0.58f, onBolt}, {0.86f, onBolt}}};
    return {.body = stock + limbs + stirrup.painted(bright) + pistolGrip(walnut) +
                    reflexSight(70, {deck + 22, sightLine}),
            .glow = aimingDot(90, sightLine),
            .parts = {bowstring(tip, latch, tip * Vec3{-1, 1, 1}),
                      {part::load, bolt().scaled(1 / millimetre).moved(point), latch}},
            .muzzle = point,
            .sight = {0, sightLine, 70},
            .left = underForeEnd({0, 58, 270}, {38, 44}),
            .hip = {180, -215, 780},
            .cant = {-1, -8, 4},
            .motions = {drawing(), holstering(), shot, reload}};
}

Design bow() {
    constexpr float depth = 900;
    constexpr Vec3 tip{0, 590, -190}, rest{-16, 58, -190}, drawn{0, 0, -400};
    constexpr Vec3 sight{-34, 118, 30};
    const Outline riser{{-14, -210}, {22, -200}, {36, -110}, {20, -50},  {22, 50},
                        {40, 90},    {38, 170},  {20, 250},  {-14, 260}, {2, 150},
                        {-22, 50},   {-26, -40}, {-6, -110}};
    const Outline limb{{16, 210},   {-30, 360},  {-130, 490}, {-178, 550}, {-184, 610},
                       {-192, 608}, {-190, 545}, {-142, 480}, {-46, 352},  {-6, 210}};
    // The bow is symmetrical about y = 25, not 0, hence the shift down and back up round the
    // mirroring. A point at y lands at 50 - y, which the string's lower end below repeats: 590
    // becomes -540.
    const Shape limbs = (slab(limb, 30, palette::darkOlive, 2) +
                         block({-14, 26}, {196, 232}, 38, palette::brass, 4))
                            .moved(0, -25, 0)
                            .mirrored(axis::up)
                            .moved(0, 25, 0);
    const Shape pinSight = hoop({26, 34}, sight.y, {17, 21}, black, 12).moved(sight.x, 0, 0) +
                           rod(sight, sight + Vec3{28, 0, 0}, 0.9f, 4).painted(black);
    const Vec3 point = rest + axis::forward * (arrowLength / millimetre);
    const Hold onString{rest + Vec3{4, -12, -6}, {0, -10, 0}, {Fingers::closed, {6, 8}}, nock};

    // Bound to the frame, so that the hand stays back when the string leaps forwards; on the
    // string it would be dragged along.
    Hold letGo = onString.moved(drawn + Vec3{60, -50, -40});
    letGo.part = frame;
    // The same place as on the string, but tied to the arrow. When the arrow reaches its rest, the
    // hand is already where the usual hold wants it.
    Hold onArrow = onString;
    onArrow.part = part::load;
    const Vec3 quiver{260, -480, -200};
    Motion shot = recoil(frames(9), -20, -4);
    shot.paths.push_back({nock, {{0, drawn}, {0.12f}}});
    // Keys at both 0 and 1 keep the hand off the string for the whole clip; the reload begins from
    // this hold.
    shot.right = {{0, letGo}, {1, letGo}};
    const Motion reload{
        .name = clip::reload,
        .seconds = frames(27),
        .paths = {{part::load, {{0, quiver}, {0.58f, quiver, {-30, -20, 0}}, {0.92f}}}},
        .right = {{0, letGo}, {0.5f, onArrow}, {0.95f, onArrow}}};
    // The arrow's parent is the string, so it is drawn back with it and must come after it in the
    // list. The draw clip ends where the shot and the let-down begin, at the full offset of -400.
    return {.body = slab(riser, 24, walnut, 5) +
                    block({-28, 24}, {-48, 44}, 30, palette::leather, 8) + limbs + pinSight,
            .glow = aimingDot(sight.z - 2, sight.y).moved(sight.x, 0, 0),
            .parts = {bowstring(tip, rest, {0, 50 - tip.y, tip.z}),
                      {part::load, arrow().scaled(1 / millimetre).moved(point), rest, nock}},
            .muzzle = point,
            .sight = sight,
            .right = onString,
            .left = Hold{{}, {5, 15, 0}},
            .rightElbow = {520, -360, -900},
            .leftElbow = {-480, -420, -620},
            .hip = {130, -160, 1080},
            .cant = {-2, -14, -24},
            .eyeRelief = 860,
            .depth = depth,
            .motions = {drawing(depth),
                        holstering(depth),
                        shot,
                        reload,
                        {clip::draw, frames(14), {{nock, {{1, drawn}}}}},
                        {clip::letDown, frames(10), {{nock, {{0, drawn}}}}}}};
}

}  // namespace content::weapons::designs
