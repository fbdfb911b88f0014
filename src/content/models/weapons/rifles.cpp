/*
 * Builds three long guns as Designs, with shapes laid along z in millimetres about a bore height
 * local to each function. Each joins its fixed shapes into the body, adds a magazine and any other
 * moving parts, and then lists the motions, whose paths and holds refer to those parts by name. A
 * hold that names a part goes along with it, so a part's shape, its pivot and the holds on it have
 * to be changed together.
 */
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto boltHandle = "Bolt";

Shape scope(float y) {
    // The tube is at its narrowest, 15, from z 35 to 170. Both mounts clamp there, at 48 to 64
    // and, 90 further on, at 138 to 154, with the turrets between them at 100; move the narrow
    // stretch and they must follow.
    const Shape tube = spun(
        {{-50, 19}, {-45, 22}, {10, 22}, {35, 15}, {170, 15}, {220, 28}, {285, 28}}, y, black, 10);
    // Each lens is a disc 1 thick that starts where the tube ends, at -50 and at 285, so it lies
    // in front of the end face and not in the same plane.
    const Shape lenses = pipe({-51, -50}, y, 17, palette::glass.shaded(1.4f), 10) +
                         pipe({285, 286}, y, 24, palette::glass, 10);
    const Shape turret = cylinder(12, 20, 8, 2).moved(0, 24, 100).painted(blued);
    const Shape mount = pipe({48, 64}, y, 19, blued) + block({48, 64}, {y - 36, y - 12}, 24, blued);
    // mirrored() keeps the original beside its reflection, so the turned turret yields one on each
    // side next to the one on top. The lift to y comes last because turning and mirroring work
    // about the origin.
    return tube + lenses + (turret + turret.turned(0, 0, 90).mirrored()).moved(0, y, 0) +
           mount.repeated(2, {0, 0, 90}) + pipe({-5, 3}, y, 23, palette::brass, 10);
}

Shape foldedBipod(float z, float y) {
    const Shape leg = rod({16, y, z}, {20, y - 4, z + 120}, 6).painted(black) +
                      rod({20, y - 4, z + 120}, {22, y - 6, z + 190}, 4).painted(bright);
    return block({z - 14, z + 14}, {y - 10, y + 14}, 40, black) + leg.mirrored();
}

/// The right hand lifts the bolt, draws it and drives it home.
Motion workingTheBolt(Vec3 knob) {
    const Vec3 lifted{0, 0, 65};
    // The hold is on the bolt itself, so the same hold at both ends of the stroke is enough: the
    // hand is carried along by the bolt's own keys.
    const Hold onKnob{knob + Vec3{4, -8, 0}, {0, -10, -40}, {Fingers::closed, {8, 12}}, boltHandle};
    // The lift is repeated in the three middle keys to keep the handle up while the bolt goes 85
    // back and returns. It turns down after 0.66, when the bolt is home and the jolt comes.
    return {.name = clip::cycle,
            .seconds = frames(27),
            .paths = {{frame, held(0.2f, 0.8f, {-20, 30, 40}, {-3, -4, 14})},
                      {boltHandle,
                       {{0.2f},
                        {0.32f, {}, lifted},
                        {0.48f, {0, 0, -85}, lifted},
                        {0.66f, {}, lifted},
                        {0.78f}}},
                      jolt(0.66f, {0, 0, 10})},
            .right = {{0.2f, onKnob}, {0.78f, onKnob}}};
}

}  // namespace

Design assaultRifle() {
    constexpr float bore = 82, deck = 104, sightLine = 142;
    const Shape lower =
        slab({{-45, 70}, {178, 70}, {178, 48}, {172, 14}, {98, 6}, {94, 44}, {-30, 44}}, 36, black);
    // Starts at y 68 while the lower part reaches 70; the overlap of 2 leaves no gap along the
    // seam.
    const Shape upper =
        slab({{-48, 68}, {-48, 94}, {-36, deck}, {185, deck}, {185, 68}}, 40, blued, 6);
    const Shape controls = pins({{-26, 58}, {58, 56}, {166, 60}}, 36) +
                           block({-4, 24}, {54, 60}, 42, bright, 1) +
                           block({84, 96}, {48, 72}, 44, blued, 1) +
                           inlay({50, 160}, {82, 90}, 40) + inlay({112, 160}, {30, 42}, 36, tan);
    const Shape handguard = block({185, 420}, {56, deck}, 48, tan, 10) +
                            slots({205, 402}, {76, 86}, 48, 5) + pipe({176, 188}, bore, 27, black);
    const Shape muzzleEnd = pipe({420, 540}, bore, 9, blued) +
                            pipe({440, 466}, bore + 3, 14, black) + brake({530, 585}, bore, 13);
    // Kept out of the body because the reload has a hold on it by name. That pinch, at {-40, 88,
    // 148}, closes about 3 from the handle's tip at {-42, 88, 146}.
    const Shape cockingHandle = taperedRod({-18, 86, 150}, {-42, 88, 146}, 4, 7).painted(black);

    Design gun{.body = lower + upper + controls + handguard + muzzleEnd + pistolGrip(tan) +
                       rail({-30, 415}, deck) + reflexSight(70, {deck + railHeight, sightLine}) +
                       postSight(398, {deck + railHeight, deck + 20}) +
                       tubeStock(-48, bore - 2, tan),
               .glow = aimingDot(90, sightLine),
               .parts = {{boltHandle, cockingHandle}, {part::shellPort, {}, {22, 86, 110}}},
               .muzzle = {0, bore, 588},
               .sight = {0, sightLine, 70},
               .left = underForeEnd({0, 80, 310}, {48, 48})};
    addMagazine(gun, boxMagazine({135, 40}, {62, 175}, 42, tan.shaded(0.9f)), {0, 10, 135});
    // The hold and the reload both go by magazinePath, so the gun needs its magazine part by the
    // time the rig is built, where a missing name is an Error.
    const Hold onMagazine{{0, -60, 150}, {-14, 12, 0}, {Fingers::closed, {12, 31}}, magazinePath};
    gun.motions = {
        drawing(), holstering(), recoil(scaledByRate(0.11f), 12, 0.7f),
        changing({frames(66), onMagazine, {0, -70, 6}, pinching({-40, 88, 148}, boltHandle)})};
    return gun;
}

Design sniperRifle() {
    constexpr float bore = 84, sightLine = 142;
    // Shared by the bolt's shape and workingTheBolt(), so that the hand still meets the knob when
    // it is moved.
    constexpr Vec3 knob{52, 62, -8};
    const Outline chassis{{-60, 76}, {430, 76}, {440, 60}, {420, 46}, {215, 40},
                          {195, 28}, {98, 28},  {94, 44},  {-60, 44}};
    const Outline butt{{-58, 76},   {-110, 66}, {-310, 70}, {-310, -52},
                       {-255, -52}, {-225, -8}, {-150, 22}, {-58, 44}};
    const Shape stock = slab(chassis, 46, palette::olive, 7) + slab(butt, 38, palette::olive, 7) +
                        block({-250, -120}, {66, 92}, 40, black, 8) +
                        inlay({-280, -190}, {20, 46}, 38) +
                        block({-328, -310}, {-56, 74}, 42, palette::rubber, 4) +
                        slots({250, 405}, {56, 66}, 46, 4) + pins({{20, 58}, {200, 56}}, 46);
    const Shape action = pipe({-25, 200}, bore, 19, blued) + rail({20, 190}, bore + 16) +
                         spun({{200, 15}, {300, 13}, {760, 10}}, bore, blued) +
                         brake({750, 830}, bore, 18);
    // The round body is spun about the bore and the part's pivot lies on the same axis, so the
    // lift swings the knob round and leaves the body in its place.
    const Shape bolt = spun({{-55, 8}, {-45, 13}, {70, 11}}, bore, bright) +
                       rod({0, bore, 0}, knob, 4.5f).painted(bright) +
                       sphere(11, 6).moved(knob).painted(black);

    Design gun{.body = stock + action + pistolGrip(black) + scope(sightLine) + foldedBipod(420, 42),
               .parts = {{boltHandle, bolt, {0, bore, 0}}, {part::shellPort, {}, {20, 92, 80}}},
               .muzzle = {0, bore, 832},
               .sight = {0, sightLine, -50},
               .left = underForeEnd({0, 60, 300}, {46, 36}),
               .hip = {195, -205, 780},
               .eyeRelief = 260,
               .scoped = true};
    addMagazine(gun, boxMagazine({146, 45}, {84, 75}, 0, black), {0, 20, 146});
    const Hold onMagazine{{0, -35, 146}, {0, 10, 0}, {Fingers::cupped, {12, 40}}, magazinePath};
    // The rules cut the reload short at three quarters, to work the bolt.
    Motion reload = hurried(changing({frames(90), onMagazine}), 0.75f);
    // The left hand is back on the fore-end at 0.74, just ahead of the cut. The key is appended,
    // so it has to be later than those already there, and gun.left must have been set, as it is
    // above.
    reload.left.push_back({0.74f, *gun.left});
    gun.motions = {drawing(), holstering(), recoil(frames(10), 60, 5), workingTheBolt(knob),
                   reload};
    return gun;
}

Design pulser() {
    constexpr float bore = 84, sightLine = 152;
    constexpr Color shell = palette::whitewash.shaded(0.76f);
    const Outline housing{{-300, 88}, {-60, 108}, {-30, 120}, {170, 120},  {235, 100}, {235, 56},
                          {200, 42},  {-70, 42},  {-150, 20}, {-260, -36}, {-300, -36}};
    const Outline prong{{225, 104}, {250, 124}, {440, 120}, {520, 102}, {430, 106}};
    // The prong is lowered by the bore height, mirrored and raised again, which reflects it about
    // the bore instead of y 0: its edge at 124 is matched by one at 44.
    const Shape prongs =
        slab(prong, 30, shell).moved(0, -bore, 0).mirrored(axis::up).moved(0, bore, 0);
    // Five hoops, 36 apart, run from z 262 to 420. Their inner radius of 12 leaves 1 around the
    // glowing core, whose radius is 11.
    const Shape coils =
        hoop({262, 276}, bore, {12, 25}, palette::copper, 8).repeated(5, {0, 0, 36});
    const Shape trim = block({-313, -297}, {-40, 90}, 54, black, 5) +
                       block({-120, 190}, {38, 62}, 60, black, 5) +
                       slots({-210, -90}, {66, 84}, 56, 5) + inlay({-10, 160}, {76, 104}, 56) +
                       inlay({175, 215}, {70, 78}, 56, palette::teal);

    // The glow becomes a mesh of its own on the frame, so nothing in it can move with another
    // part. Its strips are 57 wide against the housing's 56 to stand proud of the dark panel, and
    // the fifth ends at z 150, inside the panel's 160.
    Design gun{.body = slab(housing, 56, shell, 10) + trim + prongs + coils + pistolGrip(black) +
                       foreGrip({290, 46}, black) + rail({-25, 165}, 120) +
                       ringSight(40, {124, sightLine}, 16),
               .glow = spun({{235, 11}, {450, 11}, {475, 3}}, bore, charge) +
                       inlay({0, 22}, {83, 97}, 57, charge).repeated(5, {0, 0, 32}) +
                       aimingDot(40, sightLine),
               .muzzle = {0, bore, 500},
               .sight = {0, sightLine, 40},
               .left = Hold{{0, -10, 290}, {0, 25, 0}, {Fingers::closed, {16, 16}}}};
    // The cell reaches up to y 45, 3 into the housing, whose underside is at 42, so no gap shows
    // while it is seated.
    const Shape cell =
        block({120, 180}, {-45, 45}, 38, blued, 6) + inlay({138, 162}, {-30, 25}, 38, charge);
    addMagazine(gun, cell, {0, 30, 150});
    const Hold onCell{{0, -30, 150}, {0, 10, 0}, {Fingers::closed, {19, 30}}, magazinePath};
    gun.motions = {drawing(), holstering(), recoil(frames(7), 20, 1.2f),
                   changing({frames(60), onCell})};
    return gun;
}

}  // namespace content::weapons::designs
