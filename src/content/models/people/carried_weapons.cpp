/*
 * Puts together the weapons that figures carry, from a few shared parts set out along one bore
 * line above the right fist. The rifles, the carbine and the machine gun combine stock, grip,
 * receiver, handguard and barrel, and differ in lengths, sections and extras. The launcher has a
 * tube on a higher line of its own and borrows the rocket that is also worn as a spare. The muzzle
 * is returned with the shape and worked out from the same length, so the two can't drift apart.
 */
#include "content/models/people/carried_weapons.h"

#include "content/models/palette.h"
#include "engine/mesh/solids.h"

namespace content::human {

using namespace engine;
using namespace palette;

namespace {

constexpr float bore = 0.075f;  // Height of a gun's barrel over the fist.

// Gives a point on the barrel's axis, or `above` metres over it, so that parts stay in line if
// `bore` changes.
Vec3 onBore(float z, float above = 0) {
    return {0, bore + above, z};
}

Shape pistolGrip() {
    return beam({0, -0.06f, -0.02f}, {0, 0.06f, 0.015f}, {0.034f, 0.045f});
}

Shape stock() {
    return extrudeSide({{-0.05f, 0.1f}, {-0.27f, 0.085f}, {-0.27f, -0.03f}, {-0.05f, 0.045f}},
                       0.042f);
}

Shape receiver(Vec2 section) {
    return beam(onBore(-0.06f), onBore(0.19f), section).painted(gunMetal);
}

// Begins where the receiver ends, at 0.19. `end` must lie beyond 0.3, where barrel() starts, or a
// gap would show between them.
Shape handguard(float end) {
    return taperedRod(onBore(0.19f), onBore(end), 0.036f, 0.028f);
}

Shape barrel(float end, float radius) {
    // The last 6 cm are half as thick again, and end exactly at the muzzle.
    const Shape flashHider = rod(onBore(end - 0.06f), onBore(end), radius * 1.5f, 4);
    return (rod(onBore(0.3f), onBore(end), radius, 4) + flashHider).painted(darkMetal);
}

Shape frontSight(float z) {
    return taperedBox({0.012f, 0.06f, 0.04f}, {0.01f, 0.012f})
        .moved(onBore(z, 0.035f))
        .painted(darkMetal);
}

Shape curvedMagazine() {
    return extrudeSide({{0.08f, 0.05f},
                        {0.09f, -0.05f},
                        {0.14f, -0.14f},
                        {0.2f, -0.1f},
                        {0.16f, -0.035f},
                        {0.15f, 0.05f}},
                       0.03f)
        .painted(darkMetal);
}

CarriedWeapon assaultRifle(Color furniture, float length) {
    // Tied to the length: for 0.64 the tube ends at 0.48 and the front sight stands at 0.56. For
    // 0.5 the tube ends at 0.34, still within the handguard's 0.37.
    const Shape gasTube = rod(onBore(0.19f, 0.028f), onBore(length - 0.16f, 0.022f), 0.012f, 4);
    return {(stock() + pistolGrip() + handguard(0.37f)).painted(furniture) +
                receiver({0.048f, 0.07f}) + gasTube.painted(gunMetal) + curvedMagazine() +
                barrel(length, 0.014f) + frontSight(length - 0.08f),
            onBore(length)};
}

}  // namespace

CarriedWeapon carriedRifle(Color furniture) {
    return assaultRifle(furniture, 0.64f);
}

CarriedWeapon carriedCarbine() {
    return assaultRifle(polymer, 0.5f);
}

CarriedWeapon carriedMachineGun() {
    constexpr float length = 0.78f;
    const Shape ammoBox = box({0.14f, 0.13f, 0.1f}).moved(-0.01f, -0.03f, 0.13f).painted(olive);
    // Rises from the box's left side to 5 cm over the bore, just above the receiver, whose top is
    // at 4.5 cm.
    const Shape belt =
        beam({-0.085f, 0.02f, 0.13f}, onBore(0.13f, 0.05f), {0.07f, 0.02f}).painted(brass);
    // The leg starts on the centre line, so its mirror image meets it there and the two spread to
    // feet 12 cm apart.
    const Shape bipod = rod(onBore(0.58f), {0.06f, -0.11f, 0.66f}, 0.011f, 3).mirrored();
    return {(stock() + pistolGrip() + handguard(0.5f) + bipod).painted(polymer) +
                receiver({0.066f, 0.09f}) + ammoBox + belt + barrel(length, 0.019f) +
                frontSight(0.68f),
            onBore(length)};
}

CarriedWeapon carriedScopedRifle(Color furniture) {
    constexpr float length = 0.9f;
    constexpr float raised = 0.075f;
    const Shape scope =
        taperedTube({onBore(-0.03f, raised), onBore(0.14f, raised), onBore(0.24f, raised)},
                    {0.023f, 0.018f, 0.033f})
            .painted(darkMetal)
            .paintedFacing(axis::forward, paleTeal);
    // One box does two jobs. It spans heights from -0.03 to 0.14, so it shows below the receiver
    // as a magazine and above it as the scope's mount.
    const Shape mountAndMagazine = box({0.026f, 0.17f, 0.07f}).moved(onBore(0.1f, -0.02f));
    return {(stock() + pistolGrip() + handguard(0.48f)).painted(furniture) +
                receiver({0.044f, 0.06f}) + scope + mountAndMagazine.painted(darkMetal) +
                barrel(length, 0.013f),
            onBore(length)};
}

CarriedWeapon carriedLauncher() {
    // The tube lies at 0.13 m instead of at `bore`, to leave room for the grips under it.
    const auto onTube = [](float z) { return Vec3{0, 0.13f, z}; };
    const Shape tube =
        taperedTube({onTube(-0.68f), onTube(-0.52f), onTube(0.34f)}, {0.07f, 0.032f, 0.032f})
            .painted(gunMetal)
            .paintedFacing(-axis::forward, interior);
    const Shape heatShield = rod(onTube(-0.4f), onTube(-0.04f), 0.048f).painted(wood);
    // The first grip is in the right fist at the origin, and the second is at launcherForegrip,
    // where the left one goes. A change there moves the grip as well.
    const Shape grips =
        box({0.032f, 0.17f, 0.042f}).moved(0, 0.03f, 0).repeated(2, {0, 0, launcherForegrip.z});
    const Shape sight = box({0.04f, 0.07f, 0.09f}).moved(onTube(0.08f) + Vec3{-0.045f, 0.045f, 0});
    // Turning the upright rocket by 90 degrees points it along z. Its base sits 1 cm inside the
    // tube's mouth at 0.34, its tip reaches 0.69, and the muzzle lies just beyond at 0.7.
    return {tube + heatShield + (grips + sight).painted(polymer) +
                carriedRocket().turned(90, 0, 0).moved(onTube(0.33f)),
            onTube(0.7f)};
}

Shape carriedRocket() {
    // Colours go by height, so they are chosen while the rocket is still upright. The faces of the
    // nose, between 0.17 and 0.36, have their centres above 0.18 and turn orange; those of the
    // body centre on 0.14 and stay olive.
    return lathe({{0.022f, 0}, {0.062f, 0.11f}, {0.062f, 0.17f}, {0.008f, 0.36f}}, 6)
        .paintedBy([](const Face& face) { return face.centre().y > 0.18f ? dangerOrange : olive; });
}

Shape carriedGrenade() {
    // The upper cone starts at 0.022, so the centres of its faces lie above 0.025 and only the cap
    // turns yellow.
    return lathe({{0, -0.052f}, {0.04f, -0.024f}, {0.04f, 0.022f}, {0, 0.06f}}, 5)
        .paintedBy(
            [](const Face& face) { return face.centre().y > 0.025f ? hazardYellow : olive; });
}

}  // namespace content::human
