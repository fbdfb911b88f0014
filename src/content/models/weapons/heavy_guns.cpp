/*
 * Builds three heavy weapons as `Design` values: a fixed body, parts that move apart from it, the
 * holds of the hands and the motions. Shapes, pivots and holds share one space in millimetres,
 * with the muzzle towards z, so a measure used in a mesh often returns in a hold or a sight.
 * Parts, paths and holds find each other by name alone, and a name that no part bears makes
 * `Puppet` throw. The machine gun has a belt reload of its own, while the other two add a magazine
 * and use the common change.
 */
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto feedCover = "FeedCover";

/// Where the belt's rounds lie, from the feed tray over to the box.
Vec3 onBelt(int round) {
    // An arc of radius 56 about (-30, 52), with 14 degrees between rounds. Round 0 lies at its
    // top, (-30, 108); round 2, at 28 degrees, is near (-56, 101), further left and lower.
    const float angle = 14.f * round;
    return euler(0, 0, angle) * Vec3{0, 56, 0} + Vec3{-30, 52, 130};
}

/// The cover is lifted and the belt laid in; a long reload changes the box first.
Motion reloadingTheBelt(std::string name, float seconds, bool newBox) {
    // The cover's pivot is near its front end, so a pitch of 48 degrees lifts the rear.
    const Vec3 raised{48, 0, 0};
    const Hold onCover = pinching({-26, 128, 50}, feedCover);
    // Given on `magazinePath`, so the hand travels with the box without keys of its own for the
    // way.
    const Hold onBox{{-78, -10, 130}, {0, 5, 0}, {Fingers::cupped, {20, 42}}, magazinePath};
    const Hold onRounds = pinching(onBelt(2) + Vec3{0, 25, -20});
    // The cover opens from 0.08 to 0.16, stays up while the hand works below it, and is shut at
    // 0.84, where the jolt marks the impact. The hand holds it slightly longer than it moves at
    // the end, until 0.85.
    Motion motion{
        std::move(name),
        seconds,
        {{frame, held(0.1f, 0.9f, {50, 5, 70}, {-2, -9, -8})},
         {feedCover,
          {{0.08f}, {0.16f, {}, raised}, {0.76f, {}, raised}, {0.84f, {}, {}, Ease::inCubic}}},
         jolt(0.84f, {0, -14, 0})},
        {{0.08f, onCover}, {0.15f, onCover}}};
    // Keys have to be in rising order of phase, because the search for neighbours stops at the
    // first later one. This branch must therefore add its keys between 0.15 and 0.6, before the
    // common ones below are appended.
    if (newBox) {
        const Vec3 away{-120, -420, -60};
        // The box leaves at 0.22, waits far below from 0.33 to 0.38 as if exchanged, and is home
        // by 0.52. The hand lets go just after, at 0.53. Keys without a move stand for the part's
        // place at rest.
        motion.paths.push_back({magazinePath, {{0.22f}, {0.33f, away}, {0.38f, away}, {0.52f}}});
        motion.left.insert(motion.left.end(), {{0.22f, onBox}, {0.53f, onBox}});
    } else {
        motion.left.push_back({0.34f, atPouch()});
    }
    // The rounds hang on the box, so it must be back before the hand reaches for them at 0.6. The
    // hand then slides 18 mm to the right, towards the tray, and at 0.76 meets the cover while
    // that is still raised.
    motion.left.insert(motion.left.end(), {{0.6f, onRounds},
                                           {0.67f, onRounds.moved({18, -4, 0})},
                                           {0.76f, onCover},
                                           {0.85f, onCover}});
    return motion;
}

Shape barrelCluster(float y) {
    // The ring is built about the origin and lifted to `y` only at the end. Six barrels at a
    // distance of 27 stand 27 mm apart, which leaves 9 mm between tubes of radius 9. They reach
    // out to 36, within the clamps' 41.
    const Shape barrels = barrel({230, 720}, 27, 9).ringed(6, axis::forward);
    const Shape clamps = pipe({400, 416}, 0, 41, bright, 12).repeated(2, {0, 0, 130});
    return (barrels + clamps + pipe({230, 690}, 0, 12, recess) +
            hoop({670, 724}, 0, {37, 43}, black, 12))
        .moved(0, y, 0);
}

Shape gauge() {
    // Layered towards the viewer, who is at -z: the case ends at -6, the white face lies from
    // there to -7, and the needle from -7 to -8. Closer layers would bury the needle in the face.
    const Shape needle = boxBetween({-1, -2, -8}, {1, 14, -7}).turned(0, 0, -40);
    return pipe({-6, 8}, 0, 21, palette::brass, 10) +
           pipe({-7, -6}, 0, 17, palette::whitewash, 10) + needle.painted(palette::enemyRed);
}

}  // namespace

Design machineGun() {
    constexpr float bore = 86, sightLine = 150;
    const Shape receiver =
        block({-50, 250}, {44, 104}, 52, blued, 5) + inlay({-20, 70}, {66, 74}, 52) +
        pins({{-34, 56}, {-34, 92}, {20, 92}, {74, 92}, {200, 60}, {232, 60}}, 52);
    // The rear ring sight belongs to the cover and not to the body, so it swings up with the cover
    // in a reload. Its base starts at 104, the top of the receiver.
    const Shape cover =
        slab({{20, 104}, {28, 122}, {80, 122}, {92, 130}, {195, 130}, {205, 104}}, 56, black, 6) +
        slots({100, 185}, {110, 120}, 56, 4) + ringSight(42, {122, sightLine}, 9);
    const Shape front = block({250, 430}, {40, 84}, 56, palette::olive, 10) +
                        slots({270, 410}, {54, 72}, 56, 6) + pipe({250, 520}, bore + 4, 19, black) +
                        slots({265, 505}, {bore - 1, bore + 9}, 35.5f, 9) +
                        pipe({520, 690}, bore, 11, blued) + pipe({430, 600}, 58, 9, blued) +
                        brake({680, 745}, bore, 15) + postSight(600, {bore + 8, sightLine});
    const Shape handle = tube({{10, 100, 280}, {42, 142, 290}, {42, 142, 320}}, 5).painted(bright) +
                         pipe({310, 410}, 142, 12, walnut).moved(42, 0, 0);
    const Shape bipod = rod({8, 56, 590}, {30, -70, 650}, 6).mirrored().painted(black);
    const Shape ammunitionBox = (block({80, 180}, {-70, 42}, 130, palette::olive, 8) +
                                 block({77, 183}, {24, 36}, 136, palette::darkOlive) +
                                 inlay({100, 160}, {-26, -12}, 130, palette::hazardYellow))
                                    .moved(-32, 0, 0);

    // Ring, front post and `sight` all use `sightLine`, so they line up when aimed; change one and
    // the others must follow. The left hold repeats the fore-end block: heights 40 to 84 give a
    // middle of 62 and a height of 44, and 250 to 430 gives z = 340. The shell port has no shape,
    // just a pivot that marks a place.
    Design gun{.body = receiver + front + handle + bipod + pistolGrip(black) +
                       fullStock(-50, 98, palette::olive),
               .glow = aimingDot(594, sightLine - 1, palette::dangerOrange),
               .parts = {{feedCover, cover, {0, 110, 200}},
                         {magazinePath, ammunitionBox, {0, 30, 130}},
                         {part::shellPort, {}, {30, 70, 130}}},
               .muzzle = {0, bore, 748},
               .sight = {0, sightLine, 42},
               .left = underForeEnd({0, 62, 340}, {56, 44}),
               .hip = {205, -210, 780},
               .motions = {drawing(), holstering(), recoil(frames(3), 14, 0.8f),
                           reloadingTheBelt(clip::reload, frames(108), true),
                           reloadingTheBelt(clip::shortReload, frames(75), false)}};
    // Scaling applies to the round alone; the link behind it is already in millimetres.
    const Shape round = rifleRound().scaled(1.1f / millimetre) + pipe({-18, -4}, 0, 7.5f, black, 6);
    // Each round is a part with its own pivot, so it can be shown or hidden singly. All hang on
    // the box and leave with it in a long reload. The box has to be in the list first, because a
    // parent is looked up when its child is added.
    for (int index = 0; index < std::ssize(part::rounds); ++index) {
        gun.parts.push_back(
            {part::rounds[index], round.moved(onBelt(index)), onBelt(index), magazinePath});
    }
    return gun;
}

Design minigun() {
    constexpr float axle = 10, sightLine = 148;
    const Shape housing =
        spun({{60, 34}, {75, 54}, {200, 54}, {215, 46}, {265, 46}}, axle, blued, 10) +
        pipe({100, 112}, axle, 57, black, 10).repeated(2, {0, 0, 70}) +
        pipe({228, 246}, axle, 47, palette::hazardYellow, 10) +
        pipe({80, 200}, 0, 24, palette::olive).moved(52, 52, 0);
    const Shape rearHandle =
        tube({{0, 50, 90}, {0, 62, 18}, {0, -58, -16}, {0, -40, 80}}, 9).painted(black) +
        slab({{-10, 50}, {30, 50}, {4, -50}, {-34, -50}}, 30, palette::olive, 7) +
        cylinder(8, 10).moved(0, 70, 16).painted(palette::enemyRed);
    // The rails of this carrying handle start at both sides of the housing and meet above it,
    // clear of the line of sight at 148.
    const Shape topHandle =
        tube({{-54, 20, 200}, {-58, 104, 215}, {58, 104, 215}, {54, 20, 200}}, 7).painted(bright) +
        rod({-48, 104, 215}, {48, 104, 215}, 14, 8).painted(black);
    const Shape sideHandle = foreGrip({255, 6}, black).moved(-92, 0, 0) +
                             beam({-40, axle, 255}, {-110, axle, 255}, {30, 14}, 3).painted(blued);
    const Shape chute = rifleRound().scaled(1.2f / millimetre).moved(0, 60, 0);
    // Unlike the machine gun's belt, these eight rounds are baked into one mesh with the box and
    // move as a whole. Each is turned about the origin before the move, so they fan out from 0 to
    // 98 degrees round one centre.
    Shape feed = block({95, 185}, {-130, -40}, 110, palette::olive, 8).moved(-50, 0, 0);
    for (int round = 0; round < 8; ++round)
        feed += chute.turned(0, 0, 14.f * round).moved(-38, -24, 140);

    // The barrels' pivot lies on the axle, so a turn about z keeps the cluster centred. The right
    // hand is pitched by 16 degrees to follow the rear handle, whose middle leans from z = 10 at
    // the top to -15 at the foot.
    Design gun{.body = housing + rearHandle + topHandle + sideHandle +
                       ringSight(215, {114, sightLine}, 20),
               .glow = aimingDot(215, sightLine),
               .parts = {{part::barrels, barrelCluster(axle), {0, axle, 0}},
                         {part::shellPort, {}, {-40, -20, 210}}},
               .muzzle = {0, axle, 728},
               .sight = {0, sightLine, 215},
               .right = {{}, {16, 0, 0}},
               .left = Hold{{-92, -52, 255}, {0, 25, 0}, {Fingers::closed, {16, 16}}},

               .hip = {240, -150, 780},
               .cant = {-3, -15, 0},
               .eyeRelief = 760};
    addMagazine(gun, feed, {-50, -40, 140});
    const Hold onBox{{-90, -75, 140}, {0, 5, 0}, {Fingers::cupped, {20, 42}}, magazinePath};
    // The box comes off sideways, 70 mm to the left, in place of the usual pull straight down. No
    // `cocking` hold is given.
    gun.motions = {drawing(), holstering(), recoil(frames(2), 7, 0.3f),
                   changing({frames(105), onBox, {-70, -20, 0}})};
    return gun;
}

Design flamethrower() {
    constexpr float bore = 78;
    const Shape lance = spun({{-70, 14}, {-55, 26}, {150, 26}, {170, 15}, {400, 15}}, bore, blued) +
                        pipe({20, 34}, bore, 29, palette::brass).repeated(2, {0, 0, 90}) +
                        block({-25, 100}, {44, 60}, 30, black);
    const Shape nozzle = spun({{380, 18}, {400, 34}, {540, 34}}, bore, bright) +
                         slots({412, 530}, {bore - 8, bore + 8}, 63, 5) +
                         barrel({540, 580}, bore, 29, palette::soot);
    const Shape pilot = tube({{-20, 56, 120}, {-24, 40, 380}, {-16, 34, 580}, {-8, 52, 612}}, 5)
                            .painted(palette::copper);
    const Shape hose = tube({{0, 70, -60}, {6, 50, -120}, {14, -20, -140}, {24, -130, -110}}, 12)
                           .painted(palette::rubber);
    // Modelled facing z; the quarter turn where the body is put together points it to the left,
    // with its wheel furthest out.
    const Shape valve = hoop({26, 32}, 0, {13, 19}, palette::enemyRed, 8) +
                        pipe({0, 32}, 0, 4, palette::brass, 6) +
                        box({30, 4, 4}).moved(0, 0, 29).painted(palette::enemyRed);
    // Pairs of radius and height, from the neck down. The yellow band has a radius of 44.6 against
    // the flask's 44, enough to show on its surface.
    const Outline flask{{10, 56}, {12, 36}, {38, 18}, {44, 0}, {44, -90}, {32, -108}};
    const Shape tank = (lathe(flask, 10).painted(palette::enemyRed.shaded(0.85f)) +
                        cylinder(44.6f, 26, 10).moved(0, -30, 0).painted(palette::hazardYellow))
                           .moved(0, 0, 175);

    // The glow is a small flame at the end of the pilot pipe, which stops at (-8, 52, 612); it
    // begins at the same x and z and must move with the pipe.
    Design gun{.body = lance + nozzle + pilot + hose + gauge().moved(-14, 118, 120) +
                       valve.turned(0, -90, 0).moved(-18, bore, 70) + pistolGrip(black) +
                       foreGrip({320, 66}, walnut),
               .glow = spun({{612, 3}, {624, 7}, {655, 0.5f}}, 58, charge, 6).moved(-8, 0, 0),
               .muzzle = {0, bore, 600},
               .sight = {-60, 185, 0},  // It has none, and is only braced nearer the middle.
               .left = Hold{{0, 8, 320}, {0, 25, 0}, {Fingers::closed, {16, 16}}},
               .hip = {190, -185, 760},
               .eyeRelief = 760};
    addMagazine(gun, tank, {0, 50, 175});
    const Hold onTank{{-16, -45, 175}, {0, 10, 0}, {Fingers::cupped, {28, 40}}, magazinePath};
    // One short, light kick, looped so that it goes on shaking for as long as the motion plays.
    Motion burning = recoil(frames(6), 5, 0.3f);
    burning.wrap = Wrap::loop;
    gun.motions = {drawing(), holstering(), burning, changing({frames(84), onTank})};
    return gun;
}

}  // namespace content::weapons::designs
