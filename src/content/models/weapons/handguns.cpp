/*
 * Builds a single pistol, a pair, and a pistol with a riot shield from one base, `selfLoader`,
 * which joins frame, slide and magazine and leaves the motions to its callers. They then alter
 * fields of that base, and some later values derive from those already changed. What must move
 * separately is a named part, and motions address parts by name. The single pistol changes its
 * magazine in view through `changing`, while the other two dip out of sight through `reloadBelow`.
 */
#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/handling.h"

namespace content::weapons::designs {

using namespace engine;
using namespace finish;

namespace {

constexpr auto slide = "Slide";
constexpr float boreHeight = 70;
constexpr float sightHeight = 92;
constexpr Vec3 shellPort{14, 80, 60};
// Goes back 30 for 115 down, about 15°, which agrees with the tilt of `pistolMagazine`, so the
// magazine slides along its own length.
constexpr Vec3 downTheGrip{0, -115, -30};

Shape pistolFrame(Color color) {
    const Outline side{{-42, 48}, {-34, 56}, {146, 56}, {146, 44}, {136, 39}, {-24, 40}};
    return pistolGrip(color) + slab(side, 28, color) + slots({100, 138}, {43, 48}, 28, 3) +
           block({14, 44}, {49, 55}, 33, black, 1) + pins({{-18, 48}, {66, 49}}, 28) +
           inlay({-14, 10}, {-34, 12}, 30, color.shaded(0.65f)) +
           barrel({100, 163}, boreHeight, 7.5f, bright);
}

Shape pistolSlide(Color color) {
    const Outline side{{-32, 56}, {-28, 85}, {152, 85}, {158, 78}, {158, 62}, {148, 56}};
    // Reaches x = 14 and y = 85.6, about half a millimetre beyond the slide, so it shows on top
    // and on the right, where `shellPort` is.
    const Shape chamber = block({44, 80}, {72, 85.6f}, 16, bright, 1).moved(6, 0, 0);
    const Shape backPlate = block({-32, -28}, {60, 77}, 15, black, 1);
    return slab(side, 27, color, 4.5f) + slots({-22, 16}, {60, 79}, 27, 6) +
           slots({118, 142}, {62, 79}, 27, 4) + chamber + backPlate +
           notchSight(-20, {84, sightHeight}) + postSight(146, {84, sightHeight}) +
           aimingDot(140.5f, sightHeight - 1.8f, palette::dangerOrange);
}

Shape pistolMagazine(float length) {
    return boxMagazine({0, 40}, {32, length}, 0, blued).turned(15, 0, 0);
}

Path slideCycle(std::string name) {
    return {std::move(name), {{0.12f, {0, 0, -38}, {}, Ease::outCubic}, {0.4f}}};
}

/// A self-loading pistol in the right hand, without its motions.
Design selfLoader(Color frameColor, Color slideColor, float magazineLength) {
    Design gun{.body = pistolFrame(frameColor),
               .parts = {{slide, pistolSlide(slideColor)}, {part::shellPort, {}, shellPort}},
               .muzzle = {0, boreHeight, 165},
               .sight = {0, sightHeight, -20},
               .rightElbow = {330, -420, -700},
               .leftElbow = {-620, -460, -520},
               .hip = {150, -146, 680},
               .cant = {-6, -13, -2},
               .eyeRelief = 800};
    addMagazine(gun, pistolMagazine(magazineLength), {0, -55, -15});
    return gun;
}

Motion pistolShot(float seconds) {
    Motion shot = recoil(seconds, 26, 9);
    shot.paths.push_back(slideCycle(slide));
    return shot;
}

/// The weapon dips out of sight, where its magazine is changed, and the slide runs home.
std::vector<Path> reloadBelow(const std::string& gun, const std::string& itsSlide) {
    // The gun keeps one hidden pose from 0.4 to 0.6. The slide is held back from 0.05 to 0.82,
    // when the gun is nearly up again, and closes by 0.86 so that this can be seen.
    return {{gun,
             {{0.2f, {0, 50, 0}, {-35, 0, 0}},
              {0.4f, outOfSight, {20, 0, 0}},
              {0.6f, outOfSight, {20, 0, 0}},
              {0.82f, {0, 20, 0}, {-14, 0, 0}}}},
            {itsSlide, {{0.05f, {0, 0, -38}}, {0.82f, {0, 0, -38}}, {0.86f}}}};
}

Shape riotShield() {
    const Outline lower{{-150, -400}, {-190, -350}, {-190, 120},
                        {190, 120},   {190, -350},  {150, -400}};
    const Outline upper{{-190, 195}, {-190, 225}, {-150, 262}, {150, 262}, {190, 225}, {190, 195}};
    // The two plates leave a gap from 120 to 195; the posts fill its ends and leave a window 250
    // wide.
    const Shape posts = boxBetween({125, 120, -7}, {190, 195, 7}).mirrored();
    const Shape plate =
        (extrude(lower, 14, 4) + extrude(upper, 14, 4) + posts).painted(blued.shaded(1.25f));
    const Shape windowFrame = box({274, 12, 26}, 3).moved(0, 118, 0).repeated(2, {0, 79, 0}) +
                              box({12, 86, 26}, 3).moved(131, 157, 0).mirrored();
    const Shape rivets =
        pipe({-10, 10}, 0, 5, bright, 6).moved(168, -320, 0).repeated(7, {0, 88, 0});
    const Shape stripe = box({378, 34, 16}).moved(0, 40, 0).painted(palette::hazardYellow);
    const Shape pad = box({230, 200, 20}, 8).moved(0, -110, -12).painted(palette::darkOlive);
    const Shape handle =
        tube({{60, -10, -10}, {60, -25, -70}, {60, -135, -70}, {60, -150, -10}}, 12);
    return plate + (windowFrame + handle).painted(black) + rivets.mirrored() + stripe + pad;
}

}  // namespace

Design pistol() {
    Design gun = selfLoader(tan, blued, 100);
    gun.left = overRightFist();
    const Hold underMagazine{
        {-4, -82, -20}, {10, 25, 0}, {Fingers::closed, {12, 17}}, magazinePath};
    const Hold overSlide = pinching({-10, 62, -14}, slide);
    gun.motions = {drawing(), holstering(), pistolShot(scaledByRate(0.3f) * 0.995f),
                   changing({frames(48), underMagazine, downTheGrip, overSlide, 38})};
    // `changing` must stay last in the list above, since `back()` finds the reload by its
    // position. The phases match those of `presented`, so both poses start and end together.
    gun.motions.back().paths.push_back({frame, held(0.14f, 0.86f, {-30, 0, 30}, {-8, 0, 0})});
    return gun;
}

Design twinPistols() {
    constexpr auto leftGun = "LeftGun";
    constexpr auto leftSlide = "LeftSlide";
    constexpr Vec3 apart{-400, 0, 0};
    const Color nickel = bright.shaded(1.1f);
    const Shape compensator =
        block({158, 190}, {50, 84}, 26, black, 4) + slots({164, 184}, {70, 79}, 26, 2);
    Design guns = selfLoader(black, nickel, 140);
    // The compensator and the new muzzle must come before the left gun's parts, which copy `body`
    // and `muzzle`.
    guns.body += compensator;
    guns.muzzle.z = 192;
    // Hangs from `view` and not from the frame, so the right gun's movement doesn't carry it. Its
    // magazine is built into its shape, as `reloadBelow` has no keys for one.
    guns.parts.push_back({leftGun, (guns.body + pistolMagazine(140)).moved(apart), apart, view});
    guns.parts.push_back({leftSlide, pistolSlide(nickel).moved(apart), apart, leftGun});
    guns.parts.push_back({part::leftMuzzle, {}, guns.muzzle + apart, leftGun});
    guns.parts.push_back({part::leftShellPort, {}, shellPort + apart, leftGun});
    guns.left = Hold{apart, guns.right.turn, guns.right.grasp, leftGun};
    guns.leftElbow = guns.rightElbow * Vec3{-1, 1, 1} + apart;
    // The pair has its origins at x = -400 and 0, so 200 to the right centres it.
    guns.hip = {-apart.x / 2, -160, 740};
    guns.cant = {};
    guns.sight = {apart.x / 2, 125, 0};  // Between the two, which are only raised a little.
    guns.eyeRelief = 980;
    guns.displayShift = {-apart.x - 45, 45, 95};

    const auto withBoth = [&](Motion motion) {
        // Copies the first path, which must be the frame's, as it is in `drawing` and
        // `holstering`.
        motion.paths.push_back({leftGun, motion.paths.front().keys});
        return motion;
    };
    Motion leftShot = recoil(frames(5), 26, 9);
    leftShot.name = clip::fireLeft;
    // The frame's kick goes to the left gun, so the right one stays still. The list is built in
    // full before the assignment, so it reads the old front path.
    leftShot.paths = {{leftGun, leftShot.paths.front().keys}, slideCycle(leftSlide)};
    Motion reload{clip::reload, frames(57), reloadBelow(frame, slide)};
    for (const Path& path : reloadBelow(leftGun, leftSlide)) reload.paths.push_back(path);
    guns.motions = {withBoth(drawing()), withBoth(holstering()), pistolShot(frames(5)), leftShot,
                    reload};
    return guns;
}

Design shield() {
    constexpr auto plate = "Shield";
    constexpr Vec3 carried{-500, -130, 190}, raised{325, 125, -130};
    Design gun = selfLoader(black, palette::olive, 100);
    gun.parts.push_back({plate, riotShield().moved(carried), carried, view});
    // Halfway down the bar of the handle, which runs from y = -135 to -25 at x = 60 and z = -70.
    // The hold names the plate, so the hand goes with it.
    gun.left = Hold{carried + Vec3{60, -80, -70}, {0, 25, 0}, {Fingers::closed, {12, 12}}, plate};
    gun.leftElbow = {-900, -500, -400};
    gun.hip.x = 190;
    gun.cant = {};
    gun.carry = {0, -11, 0};
    gun.eyeRelief.reset();
    gun.displayShift = {440, 130, -190};

    const Vec3 tucked{70, -30, 0};
    Motion shot = pistolShot(frames(8));
    Motion reload{clip::reload, frames(54), reloadBelow(frame, slide)};
    reload.showings = {{spentMagazine, 0, 0.98f}};
    // Neither motion has keys for the plate or the left hand, which stay with the shield.
    shot.leavesLeftArm = reload.leavesLeftArm = true;
    // `raised` is an offset from `carried`. Guarding ends with the plate there and unguarding
    // starts from there, so the two must share the value or the shield would jump.
    gun.motions = {
        drawingWith(plate),
        holsteringWith(plate),
        shot,
        reload,
        {clip::guard, frames(8), {{plate, {{1, raised}}}, {frame, stroke(0, 1, tucked)}}},
        {clip::unguard, frames(8), {{plate, {{0, raised}}}}}};
    return gun;
}

}  // namespace content::weapons::designs
