/*
 * Builds two shoulder-fired launchers as complete `Design` values. The first feeds from a clip, so
 * it adds a magazine and takes the common change for its reload. The second carries its single
 * rocket as a part of its own, with a reload written out here key by key. Both tie muzzle, sights
 * and glow to a few shared measures, which keeps mesh and aim together.
 */
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

Design slugger() {
    constexpr float bore = 92, sightLine = 168;
    const Shape receiver =
        slab({{-60, 44}, {-60, 104}, {-30, 126}, {240, 126}, {240, 44}}, 60, tan, 10) +
        inlay({90, 205}, {80, 108}, 60) + inlay({-30, 60}, {96, 104}, 60, palette::hazardYellow) +
        pins({{-38, 62}, {60, 62}, {220, 62}}, 60);
    const Shape cannon = spun({{240, 36}, {270, 36}, {280, 29}, {450, 29}}, bore, blued, 10) +
                         pipe({300, 310}, bore, 34, black, 10).repeated(5, {0, 0, 26}) +
                         brake({450, 530}, bore, 40) + block({240, 400}, {36, 66}, 40, black, 6);
    const Shape sights = rail({-25, 235}, 126) + ringSight(40, {130, sightLine}, 14) +
                         postSight(490, {bore + 36, sightLine});

    // The eye is at (0, 168, 40), in the ring sight; the post at 490 reaches the same height, with
    // the glowing dot 1 mm lower and 6 mm nearer. The left hold shares z = 340 with the fore grip.
    Design gun{.body = receiver + cannon + sights + pistolGrip(black) + foreGrip({340, 38}, black) +
                       tubeStock(-60, 80, black),
               .glow = aimingDot(484, sightLine - 1, palette::dangerOrange),
               .parts = {{part::shellPort, {}, {34, 94, 150}}},
               .muzzle = {0, bore, 534},
               .sight = {0, sightLine, 40},
               .left = Hold{{0, -20, 340}, {0, 25, 0}, {Fingers::closed, {16, 16}}},
               .hip = {195, -210, 770}};
    // Slugs lie at heights 24, -18 and -60, and the cage spans -84 to 46 round them. Its front and
    // rear posts leave z = 128 to 196 open, so the slugs stay in view.
    const Shape slugs = slug().scaled(1 / millimetre).moved(0, 24, 160).repeated(3, {0, -42, 0});
    const Shape cage = block({110, 128}, {-84, 46}, 46, black) +
                       block({110, 208}, {-90, -80}, 46, black) +
                       block({196, 208}, {-84, 46}, 30, black);
    addMagazine(gun, slugs + cage, {0, 30, 160});
    // The girth is in half sizes: (22, 46) lies just inside the cage's 23 and 49, so the fingers
    // close on its surface.
    const Hold onClip{{0, -40, 160}, {0, 10, 0}, {Fingers::cupped, {22, 46}}, magazinePath};
    gun.motions = {drawing(), holstering(), recoil(frames(21), 70, 8),
                   changing({frames(72), onClip})};
    return gun;
}

Design rocketLauncher() {
    constexpr float bore = 84;
    // The sight stands 62 mm left of the tube, so its mesh, the glow and the aiming point all take
    // `sight.x`. Leaving one out would part the dot from the line of aim.
    constexpr Vec3 sight{-62, 132, 60};
    // Serves as the rocket's place, its pivot and the muzzle.
    constexpr Vec3 loaded{0, bore, 400};
    // The dark disc at 360 is narrower than the rim, 20 against 29, and reads as the open bore.
    const Shape tube =
        spun({{-520, 44}, {-420, 24}, {340, 24}, {345, 29}, {360, 29}}, bore, blued, 10) +
        pipe({360, 361}, bore, 20, recess) +
        spun({{-330, 26}, {-315, 37}, {-45, 37}, {-25, 26}}, bore, walnut, 10) +
        pipe({-300, -288}, bore, 38, bright, 10).repeated(2, {0, 0, 220}) +
        pipe({130, 146}, bore, 28, black, 10).repeated(2, {0, 0, 90}) +
        block({-26, 100}, {44, 66}, 28, black);
    const Shape sights = beam({0, bore + 10, 60}, {sight.x - 4, 104, 60}, {24, 8}).painted(black) +
                         reflexSight(sight.z, {102, sight.y}).moved(sight.x, 0, 0) +
                         postSight(320, {bore + 22, bore + 58});

    const Hold onRocket = underForeEnd(loaded - Vec3{0, 0, 30}, {36, 36}, part::load);
    // Used twice, at phase 0 and at 0.26. Without the first key the rocket would begin in the tube
    // and glide down to the belt.
    const Key belt{0.26f, {-240, -520, 60}, {-50, -20, 0}};
    // By 0.55 the rocket is straight and 230 mm ahead of its seat, so the rest of its way runs
    // along the bore, and the jolt falls where it seats at 0.76. The hand takes hold at 0.24,
    // before the rocket rises, and stays until 0.78. Its hold is on the rocket, which therefore
    // leads the hand.
    const Motion reload{
        clip::reload,
        frames(78),
        {{frame, held(0.18f, 0.84f, {10, -30, -30}, {-6, -14, 8})},
         {part::load, {{0, belt.move, belt.turn}, belt, {0.55f, {0, 0, 230}}, {0.76f}}},
         jolt(0.76f, {0, 0, -16})},
        {{0.24f, onRocket}, {0.78f, onRocket}}};
    return {.body = tube + sights + pistolGrip(walnut) + foreGrip({190, 62}, walnut),
            .glow = aimingDot(sight.z + 20, sight.y).moved(sight.x, 0, 0),
            .parts = {{part::load, rocket().scaled(1 / millimetre).moved(loaded), loaded}},
            .muzzle = loaded,
            .sight = sight,
            .left = Hold{{0, 2, 190}, {0, 25, 0}, {Fingers::closed, {16, 16}}},
            .hip = {225, -185, 760},
            .cant = {-3, -10, 0},
            .motions = {drawing(), holstering(), recoil(frames(15), 70, 4), reload}};
}

}  // namespace content::weapons::designs
