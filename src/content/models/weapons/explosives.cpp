/*
 * Describes the explosives held in the hand: a grenade, a remote bomb and a bottle with a burning
 * rag. Both throws are built from the same two helpers, which take one release phase, so that arm
 * and fingers act together. What the left hand carries by itself hangs on parts under the view, so
 * that it does not swing with the frame. None of the three is ever raised to the eye, so their
 * eyeRelief is unset.
 */
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"
#include "content/models/weapons/weapon_models.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

/// An overarm throw that winds up from `start`, lets go at `release` and ends out of sight.
std::vector<Key> overarm(float start, float release) {
    // Keys must rise in phase, so start has to be below release - 0.13. With 0.34 and 0.64 the arm
    // rests until 0.34, is wound up at 0.51, lets go at 0.64 and is out of the way by 0.93.
    return {{start},
            {release - 0.13f, {110, 110, -90}, {-35, 10, -15}},
            {release, {-80, 120, 260}, {25, -10, 10}, Ease::inQuad},
            {lerp(release, 1, 0.8f), outOfSight + Vec3{-150, -60, 200}, {70, -20, 20}},
            {1, outOfSight}};
}

/// The right hand opens as it lets go.
std::vector<Reach> lettingGo(const Hold& hold, float release) {
    Hold open = hold;
    open.grasp.fingers = Fingers::cupped;
    // The fingers open within 0.04 round the release. The key at 1 keeps the hand open, as it
    // would otherwise close again towards the usual hold.
    return {{release - 0.02f, hold}, {release + 0.02f, open}, {1, open}};
}

}  // namespace

Design grenadeHand() {
    constexpr auto pin = "Pin";
    // The release is known in seconds, and dividing by the clip's length makes it a phase. A new
    // length thus keeps the moment of release, but shifts the other keys in time.
    constexpr float seconds = frames(24), release = grenadeRelease / seconds;
    // Level with the fuse, whose middle is 44 up in the grenade: 44 * 1.1 + 36 = 84.4. If the
    // grenade is resized or moved below, this has to follow.
    constexpr Vec3 ring{-26, 84, 0};
    const Hold round{{6, -4, 0}, {0, -55, 0}, {Fingers::closed, {22, 24}}};
    const Hold onPin = pinching(ring + Vec3{-22, 0, -10}, pin);

    // The two paths of the frame take turns: one brings it into sight by 0.18, the other leaves it
    // at rest until 0.34. The left hand is on the pin from 0.18, pulls it from 0.24, and heads for
    // the pouch at 0.36, when the pin is hidden.
    Motion toss{.name = clip::throwGrenade,
                .seconds = seconds,
                .paths = {{frame, overarm(0.34f, release)},
                          {frame, {{0, outOfSight}, {0.18f, {}, {}, Ease::outCubic}}},
                          {pin, {{0.24f}, {0.42f, {-260, -120, 0}}, {1, {-260, -120, 0}}}}},
                .left = {{0.18f, onPin}, {0.36f, onPin}, {0.52f, atPouch()}},
                .right = lettingGo(round, release),
                .showings = {{part::load, 0, release}, {pin, 0, 0.36f}}};
    // There is no body: grenade and pin are both parts, so that each can vanish by itself.
    return {.parts = {{part::load, grenade().scaled(1.1f / millimetre).moved(0, 36, 0)},
                      {pin, hoop({-1, 1}, 0, {11, 14}, bright).moved(ring), ring}},
            .right = round,
            .left = atPouch(),
            .hip = {110, -130, 740},
            .eyeRelief = std::nullopt,
            .motions = {toss}};
}

Design remoteBomb() {
    constexpr auto button = "Button";
    constexpr auto leftPalm = "LeftPalm";
    constexpr Vec3 palm{-380, 0, 110};
    const Shape trigger = block({-22, 22}, {-50, 84}, 32, palette::olive, 6) +
                          block({-26, 26}, {52, 92}, 46, black, 5) +
                          taperedRod({12, 90, 14}, {12, 215, 14}, 4, 2).painted(bright) +
                          cylinder(6, 24).moved(12, 102, 14).painted(black) +
                          box({34, 6, 2}).moved(0, 60, -26).painted(palette::hazardYellow);
    // Turned about its own origin before it is moved, so that it tilts in the palm instead of
    // swinging round the right fist.
    const Shape explosive = bomb().scaled(1 / millimetre).turned(-28, 18, 0).moved(palm);
    const Key setDown{0.55f, {110, -40, 330}, {25, 0, 0}};

    Motion press = recoil(frames(15), 8, -5);
    press.paths.push_back({button, held(0.1f, 0.6f, {0, -8, 0})});
    // After placing, the palm is out of sight, and pressing the button must not bring it back.
    press.leavesLeftArm = true;
    // The palm is a part without a shape that carries both the bomb and the left hand, so one path
    // on it moves the two together when the bomb is placed.
    return {
        .body = trigger,
        .glow = box({28, 12, 2}).moved(0, 76, -26).painted(charge),
        .parts = {{button, cylinder(11, 14, 8, 2).moved(-6, 98, -6).painted(palette::enemyRed)},
                  {leftPalm, {}, palm, view},
                  {part::load, explosive, palm, leftPalm}},
        .right = {{}, {0, -15, 0}},
        .left =
            Hold{palm + Vec3{0, 12, -15}, {0, 100, 75}, {Fingers::cradling, {16, 33}}, leftPalm},
        .leftElbow = {-700, -480, -500},
        .hip = {200, -150, 760},
        .cant = {},
        .eyeRelief = std::nullopt,
        .displayShift = {380, -50, 20},
        .motions = {drawingWith(leftPalm),
                    holsteringWith(leftPalm),
                    press,
                    {clip::place, frames(18), {{leftPalm, {setDown, {1, outOfSight}}}}}}};
}

Design molotov() {
    constexpr auto lighter = "Lighter";
    // The rag's loose end is at y = 85 in the bottle, which is lifted by 35 below, so the wick is
    // 15 above that end.
    constexpr Vec3 lighterRests{-340, -30, 20}, wick{-42, 135, -8};
    constexpr float release = 0.64f;
    const Hold round{{}, {0, -15, 0}, {Fingers::closed, {26, 28}}};
    const Shape lighterCase = block({-14, 14}, {-10, 58}, 14, palette::brass) +
                              block({-8, 10}, {58, 72}, 10, bright, 1) +
                              block({-36, -14}, {52, 70}, 14, palette::brass);

    // A new bottle comes up just as when the weapon is drawn, so that motion is copied under
    // another name and with its own length.
    Motion reload = drawing();
    reload.name = clip::reload;
    reload.seconds = frames(21);
    // An offset from rest, here {276, 70, -28}. The flame is 78 above the lighter's origin, so it
    // burns 22 to the side of the wick and 17 below it.
    const Vec3 toWick = wick - lighterRests - Vec3{22, 95, 0};
    // The lighter is at the wick from 0.16 to 0.3 and leaves before the arm starts back at 0.34.
    const Motion toss{.name = clip::fire,
                      .seconds = frames(45),
                      .paths = {{frame, overarm(0.34f, release)},
                                {lighter, {{0.16f, toWick}, {0.3f, toWick}, {0.46f}}}},
                      .right = lettingGo(round, release)};
    // The wick and the flame have no shape and only mark places; the flame goes wherever the
    // lighter does, and so is listed after it.
    return {.parts = {{part::load, bottle().scaled(1 / millimetre).moved(0, 35, 0)},
                      {part::wick, {}, wick},
                      {lighter, lighterCase.moved(lighterRests), lighterRests, view},
                      {part::lighterFlame, {}, lighterRests + Vec3{0, 78, 0}, lighter}},
            .right = round,
            .left = Hold{lighterRests, {0, 20, 0}, {Fingers::closed, {7, 14}}, lighter},
            .leftElbow = {-700, -480, -600},
            .hip = {190, -160, 800},
            .cant = {},
            .carry = {0, 0, 8},
            .eyeRelief = std::nullopt,
            .displayShift = {340, -25, 70},
            .motions = {drawingWith(lighter),
                        holsteringWith(lighter),
                        toss,
                        reload,
                        breathing(),
                        {clip::empty, frames(6), {{frame, held(0, 1, outOfSight)}}}}};
}

}  // namespace content::weapons::designs
