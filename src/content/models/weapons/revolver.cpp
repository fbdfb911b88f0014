/*
 * Builds the revolver as a Design: a fixed body, a drum on a crane, a hammer and separate rounds,
 * with one loading clip per round. Shapes are in the gun's own millimetres, z along the barrel and
 * y up, and the constants below tie the drum, bore and sights together. The open, loading and
 * close clips share whileOpen() and besideDrum(), so each begins in the pose where the one before
 * it ended.
 */
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto crane = "Crane";
constexpr auto hammer = "Hammer";
constexpr float bore = 78, axle = 64, sightLine = 103;
constexpr Span drum{42, 96};
constexpr Vec3 swungOut{0, 0, 75};
constexpr Key loadingPose{0, {-30, 40, 0}, {0, -4, -12}};

// Index 0 comes out at {0, 78, 42}: the 14 between bore and axle is turned about the axle, so that
// chamber lines up with the barrel and the others follow 60 degrees apart.
Vec3 chamber(int index) {
    return euler(0, 0, 60.f * index) * Vec3{0, bore - axle, 0} + Vec3{0, axle, drum.from};
}

Shape revolverBody() {
    // Points are z, then y. The outline runs back on itself to leave a window from z 38 to 99 and
    // y 40 to 88; the drum, z 42 to 96 with a radius of 23.5 about y 64, spans y 40.5 to 87.5 and
    // just fits.
    const Outline side{{-24, 40}, {-12, 74}, {22, 82}, {30, 96}, {112, 96}, {112, 36},
                       {38, 36},  {38, 40},  {99, 40}, {99, 88}, {38, 88},  {36, 40}};
    const Outline grip{{-22, 48}, {-24, 22}, {-44, -20}, {-46, -56}, {6, -60}, {12, -14}, {30, 42}};
    const Outline lug{{110, 96}, {268, 96}, {268, 60}, {254, 50}, {110, 50}};
    return slab(side, 22, bright, 1) + slab(grip, 32, walnut, 7) + pins({{-14, -8}}, 32) +
           triggerAndGuard().moved(0, -5, 0) + slab(lug, 16, bright) +
           barrel({110, 272}, bore, 12, bright) + slots({130, 250}, {89, 93}, 16, 4) +
           notchSight(34, {95, sightLine}) + postSight(254, {95, sightLine});
}

Shape drumWithChambers() {
    // The turn of 30 degrees sets the flutes between the chambers. Ringing comes before the lift
    // to the axle, as the copies circle the origin's axis.
    const Shape flute = boxBetween({-3.5f, 20, drum.from + 16}, {3.5f, 23, drum.to + 0.3f});
    Shape shape =
        spun({{drum.from, 21}, {drum.from + 3, 23.5f}, {drum.to, 23.5f}}, axle, blued, 12) +
        flute.turned(0, 0, 30).ringed(6, axis::forward).moved(0, axle, 0).painted(recess);
    for (int index = 0; index < 6; ++index) {
        shape +=
            pipe({-0.4f, drum.to - drum.from + 0.4f}, 0, 5.5f, recess, 6).moved(chamber(index));
    }
    return shape;
}

/// The drum stands open and the left hand is at the pouch, from one phase to another.
Motion whileOpen(std::string name, float seconds, float from, float to) {
    return {std::move(name),
            seconds,
            {{frame, held(from, to, loadingPose.move, loadingPose.turn)},
             {crane, held(from, to, {}, swungOut)}}};
}

Hold besideDrum() {
    return pinching({-95, -15, 10});
}

Motion loading(int index) {
    Motion motion = whileOpen(clip::loadChamber[index], frames(9), 0, 1);
    motion.paths.push_back(
        {part::rounds[index], {{0, {-25, -35, -70}}, {0.45f, {0, 0, -35}}, {0.7f}}});
    motion.left = {{0, besideDrum()}, {0.6f, pinching({-52, 18, 14})}, {1, besideDrum()}};
    return motion;
}

}  // namespace

Design revolver() {
    const Outline spur{{4, 74}, {-6, 92}, {-22, 96}, {-20, 99}, {8, 97}, {24, 82}};
    Design gun{.body = revolverBody(),
               .glow = aimingDot(248.5f, sightLine - 1.8f, palette::dangerOrange),
               .parts = {{crane, drumWithChambers(), {-4, 32, 0}},
                         {hammer, slab(spur, 7, black, 0), {0, 72, 14}},
                         {part::shellPort, {}, {0, axle, drum.from - 20}, crane}},
               .muzzle = {0, bore, 274},
               .sight = {0, sightLine, 34},
               .left = overRightFist(),
               .rightElbow = {330, -420, -700},
               .leftElbow = {-620, -460, -520},
               .hip = {160, -145, 680},
               .cant = {-6, -13, -2},
               .eyeRelief = 660};

    Motion shot = recoil(frames(15), 45, 19);
    shot.paths.push_back({hammer, {{0.5f}, {0.85f, {}, {-30, 0, 0}}}});
    Motion open = whileOpen(clip::open, frames(18), 0.4f, 1);
    open.paths.push_back({frame, stroke(0.35f, 0.95f, {0, 15, 0}, {-50, 0, 0})});
    open.left = {{0.5f, besideDrum()}, {1, besideDrum()}};
    Motion close = whileOpen(clip::close, frames(12), 0, 0.1f);
    // Relies on whileOpen() putting the crane's path last, so push other paths after this line.
    // The drum stays out until 0.1 and is shut at 0.4, when the jolt comes.
    close.paths.back().keys.push_back({0.4f});
    close.paths.push_back(jolt(0.4f, {10, 0, 0}));
    close.left = {{0, besideDrum()}};
    gun.motions = {drawing(), holstering(), shot, open, close};

    for (int index = 0; index < std::ssize(clip::loadChamber); ++index) {
        const Shape round = pipe({-2, 30}, 0, 6, palette::brass, 6).moved(chamber(index));
        // Shape and pivot both sit at the chamber, so the offsets in loading() count from the
        // seated round, and as a child of the crane it swings with the drum.
        gun.parts.push_back({part::rounds[index], round, chamber(index), crane});
        gun.motions.push_back(loading(index));
    }
    return gun;
}

}  // namespace content::weapons::designs
