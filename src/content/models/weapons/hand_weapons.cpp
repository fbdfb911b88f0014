/*
 * Designs a knife, a bat, a torch and a chainsaw, and a bare strike with the knife. A design
 * function builds shapes, adds holds and a carrying pose, and lists motions under clip names.
 * `swing` underlies the strikes: it takes three poses and works out their phases from the second
 * at which the blow must land. `slash` and `thrust` supply poses to it, and `reversed` lays a
 * point-down grip over a motion. The chainsaw has no strikes and loops its cutting and idling
 * instead.
 */
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"
#include "content/models/weapons/weapon_models.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto blade = "Blade";
/// Seconds into a strike at which the rules let a weapon in the hand land.
constexpr float impact = 0.3f;

/// The frame goes by `windUp`, `hit` and `followThrough`, landing `lands` seconds in.
Motion swing(std::string name, float seconds, float lands, Key windUp, Key hit, Key followThrough) {
    // Phases are shares of the motion's length, so a blow at 0.3 s of 0.6 s is at phase 0.5, with
    // the wind-up at 0.3 and the follow-through at 0.65. `lands` must lie between 0 and `seconds`,
    // or the keys would be out of order.
    const float phase = lands / seconds;
    windUp.phase = phase * 0.6f;
    hit.phase = phase;
    // Speeding up into the hit and slowing down after it puts the fastest movement at the impact.
    hit.ease = Ease::inQuad;
    followThrough.phase = lerp(phase, 1, 0.3f);
    followThrough.ease = Ease::outQuad;
    return {std::move(name), seconds, {{frame, {windUp, hit, followThrough}}}};
}

Motion slash(std::string name, float seconds, float lands) {
    // The leading 0 in a pose is a placeholder, as `swing` sets the phases.
    return swing(std::move(name), seconds, lands, {0, {110, 110, -20}, {-10, 30, -55}},
                 {0, {-150, 70, 200}, {45, -10, 25}}, {0, {-340, -10, 90}, {30, -40, 45}});
}

Motion thrust(std::string name, float seconds, float lands) {
    return swing(std::move(name), seconds, lands, {0, {50, -10, -110}, {35, 10, 0}},
                 {0, {-90, 50, 300}, {32, -12, 12}}, {0, {-85, 45, 280}, {32, -12, 6}});
}

Shape combatKnife() {
    const Outline spine{{-13, 58}, {-13, 190}, {-2, 246}, {5, 200}, {4, 58}};
    const Outline edge{{4, 66}, {5, 200}, {-2, 246}, {14, 214}, {20, 176}, {19, 70}};
    const Shape teeth =
        slab({{-13, 80}, {-18, 84}, {-13, 92}}, 4, blued, 0).repeated(6, {0, 13, 0});
    const Shape handle =
        lathe({{13, -58}, {15, -48}, {12, -42}, {15, 0}, {13, 50}}).painted(palette::leather);
    // The edge outline meets the spine at z of 5 or less, where full thickness is kept. Points
    // beyond 10 shrink to a tenth, from 2.5 to 0.25 on either side, so the section tapers to a
    // cutting edge.
    const auto sharpen = [](Vec3 at) { return at.z > 10 ? Vec3{at.x * 0.1f, at.y, at.z} : at; };
    return slab(spine, 5, blued.shaded(1.3f), 0) +
           slab(edge, 5, bright.shaded(1.4f), 0).warped(sharpen) + teeth +
           inlay({-7, -3}, {76, 170}, 5) + block({-28, 32}, {50, 58}, 18, palette::brass) + handle +
           cylinder(15, 10, 8, 3).moved(0, -60, 0).painted(palette::brass);
}

Design knifeInHand() {
    // The whole knife is a part and not the body, so that `reversed` can turn it over separately
    // from the frame.
    return {.parts = {{blade, combatKnife()}},
            .right = {{}, {}, {Fingers::closed, {13, 14}}},
            .rightElbow = {480, -480, -600},
            .hip = {190, -150, 780},
            .cant = {},
            .carry = {24, -42, 8},
            .eyeRelief = std::nullopt};
}

/// The knife is point down from one phase to another.
Motion reversed(Motion motion, std::string name, float from = 0, float to = 1) {
    motion.name = std::move(name);
    // Both paths are appended after the motion's own, so its movement stays while these add an
    // offset of the frame and half a turn of the blade. `from` and `to` bound the time for which
    // the grip is fully reversed.
    motion.paths.push_back({frame, held(from, to, {-10, 150, 40}, {-32, 0, -38})});
    motion.paths.push_back({blade, held(from, to, {}, {180, 0, 0})});
    return motion;
}

}  // namespace

Design meleeHand() {
    Design hand = knifeInHand();
    hand.motions = {slash(clip::strikes[0], frames(16), meleeImpact),
                    thrust(clip::strikes[1], frames(16), meleeImpact)};
    for (Motion& motion : hand.motions) {
        // This design has no drawing or holstering, so a strike itself brings the hand in by phase
        // 0.22, keeps it up to 0.6 and takes it away by the end.
        motion.paths.push_back(
            {frame, {{0, outOfSight}, {0.22f, {}, {}, Ease::outCubic}, {0.6f}, {1, outOfSight}}});
    }
    return hand;
}

Design knife() {
    constexpr float seconds = frames(18);
    constexpr float reversedDepth = 560;
    // Has no paths or name, as `reversed` adds both. The reversed pose is held from 0.9 to 1 when
    // changing to that grip and from 0 to 0.1 when changing back, which leaves the rest of the
    // time for the turn.
    const Motion twirl{.seconds = frames(12)};
    const Motion stab =
        swing({}, seconds, impact, {0, {60, 130, -40}, {-25, 0, -20}},
              {0, {-90, 10, 260}, {-5, 0, -30}}, {0, {-100, -90, 220}, {25, 0, -30}});
    const Motion backhand = swing({}, seconds, impact, {0, {-300, 20, 0}, {0, -30, 15}},
                                  {0, {-60, 30, 200}, {0, 10, 15}}, {0, {180, 0, 90}, {0, 55, 15}});
    Design knife = knifeInHand();
    knife.depth = reversedDepth;
    knife.motions = {drawing(),
                     holstering(),
                     slash(clip::strikes[0], seconds, impact),
                     thrust(clip::strikes[1], seconds, impact),
                     reversed(drawing(reversedDepth), clip::reversedReady),
                     reversed(holstering(reversedDepth), clip::reversedHide),
                     reversed(stab, clip::reversedStrikes[0]),
                     reversed(backhand, clip::reversedStrikes[1]),
                     reversed(twirl, clip::toReversed, 0.9f, 1),
                     reversed(twirl, clip::toForward, 0, 0.1f)};
    return knife;
}

Design baseballBat() {
    constexpr float depth = 780;
    constexpr float seconds = frames(24);
    const Outline turning{{22, -150}, {22, -140}, {13, -130}, {14, 90},
                          {21, 260},  {32, 420},  {33, 620},  {24, 642}};
    const Shape tape = cylinder(15.5f, 14, 8).moved(0, -110, 0).repeated(11, {0, 20, 0});
    // The radii follow the taper of the bat with a little to spare: at height 215 the wood has a
    // radius of 19.1 and the stripe 19.8.
    const Shape stripes =
        lathe({{19.8f, 215}, {21, 240}}, 10) + lathe({{22.4f, 268}, {23.2f, 280}}, 10);
    const Shape nail = rod({-48, 0, 0}, {52, 6, 0}, 2, 4).painted(bright);
    Shape bat = lathe(turning, 10).painted(palette::paleWood).varied(0.05f) + tape.painted(black) +
                stripes.painted(palette::teal);
    // A nail is about 100 long and goes right through the barrel, which is some 64 thick, so it
    // sticks out on both sides. Turning by 67° a step spreads the seven round it.
    for (int count = 0; count < 7; ++count)
        bat += nail.turned(0, 67.f * count, 0).moved(0, 400 + 32.f * count, 0);

    const Grasp onHandle{Fingers::closed, {15, 15}};
    return {
        .body = bat,
        .muzzle = {0, 600, 0},
        .right = {{}, {0, -25, 0}, onHandle},
        .left = Hold{{0, -84, 0}, {0, 35, 0}, onHandle},
        .leftElbow = {-520, -520, -500},
        .hip = {270, -190, 950},
        .cant = {},
        .carry = {34, 0, -4},
        .eyeRelief = std::nullopt,
        .depth = depth,
        .motions = {drawing(depth), holstering(depth),
                    swing(clip::strikes[0], seconds, impact, {0, {90, 60, -60}, {0, 75, 0}},
                          {0, {-230, 90, 90}, {45, -5, 0}}, {0, {-420, 30, 0}, {40, -80, 0}}),
                    swing(clip::strikes[1], seconds, impact, {0, {-20, 190, -60}, {-50, 0, 0}},
                          {0, {-210, 70, 120}, {45, -8, 0}}, {0, {-260, -190, 60}, {80, -14, 0}})}};
}

Design flashlight() {
    constexpr float seconds = frames(18);
    const Shape torch =
        spun({{-125, 15}, {-120, 19}, {110, 19}, {150, 33}, {190, 33}}, 0, blued, 10) +
        pipe({-100, -92}, 0, 20.5f, black, 10).repeated(8, {0, 0, 18}) +
        hoop({184, 200}, 0, {29, 35}, bright) + pipe({152, 162}, 0, 34, palette::saffron, 10) +
        block({66, 92}, {16, 25}, 13, palette::enemyRed);
    return {.body = torch,
            .glow = pipe({190, 192}, 0, 29, palette::lamp, 10),
            .muzzle = {0, 0, 200},
            .right = {{}, {8, -90, -90}, {Fingers::cradling, {19, 19}}},
            .rightElbow = {420, -480, -600},
            .hip = {190, -125, 760},
            .cant = {-3, -14, 0},
            .eyeRelief = std::nullopt,
            .motions = {
                drawing(), holstering(), breathing(),
                swing(clip::strikes[0], seconds, impact, {0, {40, 150, -40}, {-75, 0, 0}},
                      {0, {-130, 40, 230}, {-10, -10, 0}}, {0, {-150, -40, 180}, {18, -25, 0}}),
                swing(clip::strikes[1], seconds, impact, {0, {130, 50, -20}, {-25, 65, 0}},
                      {0, {-120, 50, 230}, {-15, -10, 0}}, {0, {-380, -20, 120}, {0, -70, 0}})}};
}

Design chainsaw() {
    constexpr Color casing = palette::saffron;
    Outline bar = arc({680, 0}, 40, -90, 90, 6);
    // The arc runs from the bottom of the nose to its top, so the back corners follow top first;
    // the other order would make the outline cross itself.
    bar.insert(bar.end(), {{300, 48}, {300, -48}});
    const Outline engineCase{{70, -65}, {70, 40}, {105, 75}, {250, 75}, {305, 35}, {305, -65}};
    // Spun round z like other round pieces, then turned so that its axis runs across the saw, and
    // set on the left face at x = -55, half the width of the case.
    const Shape starter = (spun({{0, 52}, {10, 46}}, 0, black, 10) + pipe({10, 13}, 0, 18, bright))
                              .turned(0, -90, 0)
                              .moved(-55, -5, 190);
    const Shape motor =
        slab(engineCase, 110, casing, 14) + block({100, 225}, {70, 92}, 76, black, 8) +
        block({66, 309}, {-74, -48}, 114, black, 6) + slots({250, 290}, {-30, 24}, 110, 4) +
        starter + cylinder(14, 14).moved(-34, 62, 84).painted(palette::enemyRed);
    const Shape handles =
        tube({{0, 55, 85}, {0, 52, 12}, {0, -56, -18}, {0, -62, 75}}, 14, 8) +
        tube({{-56, -60, 240}, {-88, 20, 245}, {-66, 128, 255}, {40, 128, 255}, {60, 30, 240}}, 11,
             8) +
        beam({0, 50, 300}, {0, 130, 330}, {96, 8}, 3);

    // Two paths move the frame: a steady push and a shake on top. The first is held over the full
    // length and the second starts and ends at rest, so the loop has no jump.
    Motion cutting{clip::fire,
                   frames(4),
                   {{frame, held(0, 1, {-110, 35, 130}, {4, 2, 10})},
                    {frame, stroke(0, 1, {3, 5, -6}, {-0.6f, 0, 1})}}};
    Motion ticking{clip::idle, frames(1), {{frame, stroke(0, 1, {1, 2, 0})}}};
    cutting.wrap = ticking.wrap = Wrap::loop;
    // The plate is the outline drawn in by 9, while `chain` gets the outline itself, which
    // therefore lies outside the plate.
    return {.body = motor + handles.painted(black) + slab(inset(bar, 9), 7, bright, 0) +
                    inlay({380, 600}, {-9, 9}, 7, casing) + pins({{680, 0}, {330, 0}}, 7),
            .chain = bar,
            .muzzle = {0, 0, 560},
            .right = {{}, {16, 0, 0}, {Fingers::closed, {14, 14}}},
            .left = Hold{{-84, 44, 247}, {0, 25, -10}, {Fingers::closed, {11, 11}}},

            .hip = {310, -225, 860},
            .cant = {},
            .carry = {-14, -24, 0},
            .eyeRelief = std::nullopt,
            .depth = 480,
            .motions = {drawing(), holstering(), cutting, ticking}};
}

}  // namespace content::weapons::designs
