/*
 * Builds the shotgun, blaster and thumper, along with the motions for loading single shells. The
 * shotgun's open, load and close clips come from turnedOver(), and both of the thumper's reloads
 * from breakingOpen(), while the blaster changes a drum magazine. Loose shells are one hidden
 * part, part::load, which a motion moves by its path and brings into view by its showings. Several
 * callers extend the path that a helper put last, so the order of paths inside those helpers
 * matters.
 */
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto pair = "BarrelPair";

Shape ribbedPump(Span z, float y, Vec2 size, Color color) {
    // y is the middle of the grip. For the shotgun, 56 with a height of 46 gives 33 to 79, and the
    // slots, set in by 10, run from 43 to 69.
    const Span height{y - size.y / 2, y + size.y / 2};
    return block(z, height, size.x, color, 10) +
           slots({z.from + 22, z.to - 22}, {height.from + 10, height.to - 10}, size.x, 9);
}

/// Spare shells, upright in a carrier on the receiver's left.
Shape shellCarrier(Vec3 first) {
    // Shells are modelled in metres, so dividing by millimetre brings them to the gun's units,
    // here at 0.85 of full size.
    const Shape shell = shotgunShell().scaled(0.85f / millimetre).turned(90, 0, 0);
    // Four shells 21 apart have their middles at z 0 to 63, and the loops go 13 beyond at either
    // end, from -13 to 76. Another shell needs a longer box.
    const Shape loops = boxBetween({-10, -14, -13}, {10, 8, 76}, 3).painted(black);
    return (shell.repeated(4, {0, 0, 21}) + loops).moved(first);
}

/// The gun is turned over between two phases, with the left hand on the next shell.
Motion turnedOver(std::string name, float seconds, float from, float to, Key shellWaits) {
    const Hold onShell = pinching({0, 26, 120}, part::load);
    // The phase passed in is overwritten: the same offset is keyed at 0 and 1, so the shell keeps
    // still beside the gun and gives the left hand a fixed place to wait. part::load stays the
    // last path for callers that add keys to it.
    shellWaits.phase = 0;
    Key stillWaiting = shellWaits;
    stillWaiting.phase = 1;
    return {std::move(name),
            seconds,
            {{frame, held(from, to, {40, 50, 50}, {-9, -8, -48})},
             {part::load, {shellWaits, stillWaiting}}},
            {{from, onShell}, {to, onShell}}};
}

/// The Thumper's barrels are broken open, and fed at each of `loads`.
Motion breakingOpen(std::string name, float seconds, const std::vector<float>& loads) {
    // The barrels are down from 0.2 to 0.82 and shut at 0.9, with the jolt. The load path starts
    // without keys and must stay last, since the loop below fills it through back().
    Motion motion{std::move(name),
                  seconds,
                  {{frame, held(0.15f, 0.85f, {50, 30, 40}, {-14, -16, 4})},
                   {pair, {{0.08f}, {0.2f, {}, {32, 0, 0}}, {0.82f, {}, {32, 0, 0}}, {0.9f}}},
                   jolt(0.9f, {0, 14, 0}),
                   {part::load}},
                  {{0.2f, underForeEnd({0, 62, 260}, {70, 40}, pair)}}};
    const Hold onShell = pinching({-22, 98, 105}, part::load);
    // Each load takes three keys: far off, 75 behind the chamber, and home. A load at 0.5 gives
    // 0.37, 0.46 and 0.5, and one at 0.7 gives 0.57, 0.66 and 0.7. Loads must therefore rise by
    // more than 0.13, and the first must come after 0.33, as the hand leaves the barrels at 0.2.
    for (const float phase : loads) {
        std::vector<Key>& keys = motion.paths.back().keys;
        keys.push_back({phase - 0.13f, {-260, -240, -30}});
        keys.push_back({phase - 0.04f, {0, 0, -75}});
        keys.push_back({phase});
        motion.left.push_back({phase - 0.13f, onShell});
        motion.left.push_back({phase, onShell});
    }
    // Returns the hand to the barrels, reusing its first hold. With a last load at 0.7 that is
    // 0.82, just as they begin to close. loads must not be empty, as front() and back() are read
    // here.
    motion.left.push_back({loads.back() + 0.12f, motion.left.front().hold});
    // The shell is shown from its first key until 0.88, so it is gone just before the barrels shut
    // at 0.9.
    motion.showings = {{part::load, loads.front() - 0.13f, 0.88f}};
    return motion;
}

}  // namespace

Design shotgun() {
    constexpr float bore = 86, tube = 58, sightLine = 116;
    const Outline receiver{{-30, 44}, {-30, 76}, {10, 100}, {200, 100}, {200, 42}};
    const Outline wristOfStock{{-28, 78}, {-75, 58}, {-44, -20}, {-46, -50}, {4, -54}, {28, 46}};
    const Shape barrels = barrel({200, 660}, bore, 12) + pipe({200, 600}, tube, 12, black) +
                          pipe({600, 618}, tube, 14, bright) +
                          block({560, 580}, {tube, bore}, 27, black) +
                          block({200, 650}, {bore + 11, bore + 15}, 8, bright, 0);
    // The left hold below repeats this middle height and size and is tied to the pump, so the hand
    // wraps the grip and travels with it. Change both together.
    const Shape pumpGrip = ribbedPump({290, 480}, tube - 2, {48, 46}, walnut);

    Design gun{.body = slab(receiver, 38, blued, 7) + slab(wristOfStock, 32, walnut, 7) +
                       fullStock(-45, 66, walnut) + triggerAndGuard() + barrels +
                       shellCarrier({-26, 70, 90}) + pins({{10, 56}, {56, 56}}, 38) +
                       inlay({95, 170}, {72, 90}, 38) + ringSight(30, {99, sightLine}, 7) +
                       postSight(636, {bore + 14, sightLine}),
               .glow = aimingDot(630, sightLine - 1, palette::dangerOrange),
               .parts = {{pump, pumpGrip},
                         {part::shellPort, {}, {22, 82, 130}},
                         {part::load,
                          shotgunShell().scaled(1 / millimetre).moved(0, 42, 150),
                          {0, 42, 150},
                          frame,
                          true}},
               .muzzle = {0, bore, 662},
               .sight = {0, sightLine, 30},
               .left = underForeEnd({0, tube - 2, 370}, {48, 46}, pump),
               .hip = {190, -190, 760}};

    const Key waiting{0, {-50, -150, -70}, {-30, 0, 0}};
    Motion load = turnedOver(clip::loadShell, frames(14), 0, 1, waiting);
    std::vector<Key>& shell = load.paths.back().keys;
    // The new keys go between the two waiting ones, giving phases 0, 0.28, 0.45 and 1, so the clip
    // ends as it began and can follow itself for the next shell. shell refers into load.paths, so
    // it must not be used after the push_back below, which may move the elements.
    shell.insert(shell.begin() + 1, {{0.28f, {0, -22, -20}, {-20, 0, 0}}, {0.45f, {0, 6, 25}}});
    load.paths.push_back(jolt(0.42f, {0, 5, 6}));
    // The shell vanishes at 0.42, with the jolt and just before it reaches its last key in the
    // tube, so its way back to the waiting place is not seen.
    load.showings = {{part::load, 0, 0.42f}};
    // The gun is upright again soon after 0.02, the hand reaches the pump at 0.45, and the stroke
    // starts at 0.5, when the hand is there to drive it.
    Motion close = turnedOver(clip::close, frames(16), 0, 0.02f, waiting);
    close.left.push_back({0.45f, *gun.left});
    close.paths.push_back({pump, stroke(0.5f, 1, {0, 0, -85})});
    gun.motions = {drawing(),
                   holstering(),
                   recoil(frames(9), 65, 7),
                   pumping(frames(14), 85),
                   turnedOver(clip::open, frames(9), 0.98f, 1, waiting),
                   load,
                   close};
    return gun;
}

Design blaster() {
    constexpr float bore = 88, sightLine = 158;
    constexpr Color paint = palette::teal.shaded(0.8f);
    const Outline receiver{{-70, 44}, {-70, 96}, {-40, 118}, {230, 118}, {250, 100}, {250, 44}};
    const Shape shroud =
        pipe({250, 470}, bore, 27, bright) + slots({265, 455}, {bore - 7, bore + 7}, 50, 7);
    // One tooth is laid along the barrel and set 23 off the axis, then ringed, and after that
    // raised to the bore. Raised first, the six would circle y 0 instead of the barrel.
    const Shape breacher = barrel({470, 520}, bore, 31, black) + cone(7, 20, 4)
                                                                     .turned(90, 0, 0)
                                                                     .moved(0, 23, 520)
                                                                     .ringed(6, axis::forward)
                                                                     .moved(0, bore, 0)
                                                                     .painted(bright);
    const Shape wireStock = tube({{0, 92, -70}, {0, 76, -320}, {0, -30, -330}, {0, 52, -70}}, 9);
    const Shape markings =
        inlay({-20, 215}, {84, 106}, 52, black) + pins({{-45, 62}, {60, 62}, {228, 62}}, 52) +
        inlay({120, 132}, {50, 76}, 52, palette::saffron).repeated(3, {0, 0, 22});

    Design gun{.body = slab(receiver, 52, paint, 9) + shroud + breacher + wireStock.painted(black) +
                       markings + pistolGrip(black) + pipe({250, 480}, 44, 10, blued) +
                       rail({-25, 215}, 118) + reflexSight(90, {126, sightLine}),
               .glow = aimingDot(110, sightLine, palette::dangerOrange),
               .parts = {{pump, ribbedPump({320, 460}, 38, {52, 46}, black)},
                         {part::shellPort, {}, {28, 90, 140}}},
               .muzzle = {0, bore, 530},
               .sight = {0, sightLine, 90},
               .left = underForeEnd({0, 38, 380}, {52, 46}, pump)};
    // The drum's top is at y 42 and the receiver's underside at 44; the block from 20 to 50
    // bridges them and sinks into both.
    const Shape drum = spun({{115, 52}, {122, 64}, {188, 64}, {195, 52}}, -22, black, 12) +
                       pipe({111, 199}, -22, 20, bright) + block({120, 190}, {20, 50}, 34, blued);
    addMagazine(gun, drum, {0, 20, 155});
    const Hold onDrum{{-36, -36, 155}, {0, 5, 20}, {Fingers::cupped, {26, 40}}, magazinePath};
    gun.motions = {drawing(), holstering(), recoil(frames(7), 55, 6), pumping(frames(10), 70),
                   changing({frames(66), onDrum})};
    return gun;
}

Design thumper() {
    constexpr float bore = 92, apart = 22, sightLine = 126;
    const Shape oneBarrel = barrel({130, 450}, bore, 22) +
                            hoop({425, 452}, bore, {16, 25}, palette::brass, 8) +
                            pipe({129, 130}, bore, 16, recess);
    // Each barrel has a radius of 22 and stands 22 off the middle, so the mirrored pair just
    // touches. apart also places the muzzles, spurs and shell.
    const Shape barrels = oneBarrel.moved(apart, 0, 0).mirrored() +
                          block({135, 445}, {bore, bore + 22}, 12, bright, 1) +
                          block({160, 350}, {42, 82}, 70, walnut, 12) +
                          postSight(430, {bore + 21, sightLine});
    const Outline action{{-30, 44},  {-34, 74}, {40, 92},  {85, 116},
                         {129, 116}, {129, 68}, {170, 68}, {160, 44}};
    const Outline spur{{40, 90}, {28, 106}, {8, 112}, {32, 114}, {62, 100}};
    const Shape breech =
        slab(action, 54, bright, 8) + block({100, 129}, {68, 116}, 90, bright, 10) +
        inlay({20, 100}, {56, 80}, 54, palette::brass) + pins({{34, 68}, {86, 68}}, 55) +
        slab(spur, 8, black, 0).moved(apart, 0, 0).mirrored();
    const Shape shell = shotgunShell().scaled(1.5f / millimetre).moved(-apart, bore, 176);

    // The muzzles, without any shape, and the shell hang from the barrels so that they tilt with
    // them. Shape and pivot of the shell agree, so a key without an offset means seated in the
    // chamber at x -22.
    return {.body = breech + pistolGrip(walnut) + notchSight(112, {115, sightLine}),
            .glow = aimingDot(424, sightLine - 1.5f, palette::dangerOrange),
            .parts = {{pair, barrels, {0, 56, 160}},
                      {part::muzzle, {}, {apart, bore, 454}, pair},
                      {part::leftMuzzle, {}, {-apart, bore, 454}, pair},
                      {part::shellPort, {}, {0, bore + 20, 110}},
                      {part::load, shell, {-apart, bore, 176}, pair, true}},
            .muzzle = {0, bore, 454},
            .sight = {0, sightLine, 112},
            .left = underForeEnd({0, 62, 260}, {70, 40}, pair),
            .hip = {180, -185, 740},
            .eyeRelief = 640,
            .motions = {drawing(), holstering(), recoil(frames(12), 75, 12),
                        breakingOpen(clip::reload, frames(66), {0.5f, 0.7f}),
                        breakingOpen(clip::shortReload, frames(48), {0.5f})}};
}

}  // namespace content::weapons::designs
