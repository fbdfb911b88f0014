/*
 * Builds four weapons on a cradle whose origin is their pivot, with the barrels along z. Each has
 * a mount that stays fixed to the cradle and one or two guns as separate objects, so a gun can
 * move without its mount. Receivers, grips and muzzles are all placed from the shared breech and
 * backplate positions. addGun() puts the muzzle under the gun it belongs to, and the returned
 * structure hands these objects to the caller. The launcher and the door gun also return a second
 * muzzle, for tubes or pod.
 */
#include "content/models/machines/mounted_weapons.h"

#include "content/models/machines/fittings.h"
#include "engine/render/mesh_renderer.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr float breech = 0.22f;  // Where a barrel leaves its receiver.
constexpr float backplate = -0.38f;
constexpr float heavyLength = 1.2f;
constexpr Vec3 grip{0.115f, 0.015f, -0.5f};
constexpr float gloss = 0.25f;

/// The right fist round an upright grip, with its thumb on the trigger, and its sleeve.
Shape hand() {
    const Shape palm = box({0.05f, 0.095f, 0.085f}, 0.016f).moved(0.026f, 0, -0.012f);
    // Four fingers at a pitch of 0.024, each 0.021 high, leave thin gaps between them and together
    // span 0.093, just inside the palm's 0.095.
    const Shape fingers = box({0.07f, 0.021f, 0.04f}, 0.007f)
                              .moved(0.006f, -0.036f, 0.03f)
                              .repeated(4, {0, 0.024f, 0});
    const Shape thumb =
        taperedTube({{0.02f, 0.03f, -0.04f}, {-0.02f, 0.052f, -0.03f}, {-0.058f, 0.054f, -0.005f}},
                    {0.018f, 0.014f, 0.011f});
    const Vec3 wrist{0.04f, -0.01f, -0.07f};
    const Vec3 elbow{0.2f, -0.12f, -0.42f};
    // The cuff covers the sleeve from 6 to 18 per cent of the way to the elbow. The sleeve is
    // about 0.038 to 0.041 thick in radius there, so 0.044 to 0.048 keeps the cuff outside it.
    const Shape cuff =
        taperedRod(lerp(wrist, elbow, 0.06f), lerp(wrist, elbow, 0.18f), 0.044f, 0.048f, 8);
    return (palm + fingers + thumb + rod({0.026f, 0, -0.02f}, wrist, 0.032f))
               .painted(palette::glove.shaded(1.25f)) +
           taperedRod(wrist, elbow, 0.036f, 0.066f, 8).painted(palette::playerUniform) +
           cuff.painted(palette::playerUniform.shaded(0.8f));
}

/// Spade grips with both hands on them, and the trigger between.
Shape manned() {
    const Shape bar = beam({0.04f, 0.062f, backplate}, grip + Vec3{0, 0.06f, 0}, {0.022f, 0.012f});
    const Shape handle = cylinder(0.018f, 0.13f, 6).moved(grip);
    // The trigger starts at x = 0, where it meets its mirror image, and its outer end lies just
    // under the tip of hand()'s thumb once the hand is moved to the grip.
    const Shape trigger =
        beam({0, 0.04f, backplate}, {0.05f, 0.055f, grip.z + 0.01f}, {0.03f, 0.008f});
    return ((bar + bar.moved(0, -0.12f, 0)).painted(palette::darkMetal) +
            handle.painted(palette::darkWood) + trigger.painted(palette::steel) +
            hand().moved(grip))
        .mirrored();
}

/// A heavy machine gun without its grips.
Shape heavyGun() {
    const Shape receiver = boxBetween({-0.065f, -0.08f, backplate}, {0.065f, 0.06f, breech}, 0.01f);
    const Shape cover = extrudeSide(
        {{-0.16f, 0.06f}, {0.2f, 0.06f}, {0.18f, 0.095f}, {-0.1f, 0.095f}}, 0.12f, 0.008f);
    const Shape ribs = box({0.012f, 0.008f, 0.24f}).moved(0.03f, 0.098f, 0.04f).mirrored();
    const Shape rivets = box({0.012f, 0.006f, 0.012f})
                             .moved(0.045f, 0.062f, -0.35f)
                             .repeated(4, {0, 0, 0.05f})
                             .mirrored();
    const Shape buffer =
        spun({{0.028f, backplate - 0.06f}, {0.034f, backplate}}).moved(0, -0.02f, 0);
    const Shape rearSight = box({0.008f, 0.05f, 0.014f}).moved(0.018f, 0.09f, -0.27f).mirrored() +
                            box({0.06f, 0.016f, 0.06f}).moved(0, 0.066f, -0.27f);
    const Shape cockingHandle = rod({0.06f, 0, -0.14f}, {0.16f, 0.01f, -0.14f}, 0.015f);
    // The barrel begins at the breech, so it ends at 0.22 + 1.2 = 1.42, where addGun() puts the
    // muzzle for this length.
    return receiver.painted(palette::gunMetal) + cover.painted(palette::gunMetal.shaded(1.25f)) +
           (ribs + buffer + rearSight).painted(palette::darkMetal) +
           rivets.painted(palette::steel) + cockingHandle.painted(palette::wood) +
           gunBarrel(heavyLength, 0.024f).moved(0, 0, breech);
}

/// An open box on the left of a gun, and the belt that climbs from it to the feed.
Shape beltBox() {
    const Shape round =
        spun({{0.011f, -0.07f}, {0.011f, 0.02f}}, 6).painted(palette::brass) +
        spun({{0.008f, 0.02f}, {0, 0.075f}}, 6).painted(palette::copper) +
        box({0.025f, 0.024f, 0.02f}).moved(0, 0, -0.025f).painted(palette::darkMetal);
    Shape belt;
    // The arc runs from beside the receiver's top edge, near (-0.063, 0.066), over to (-0.235,
    // -0.054), just below the rim of the open box. Moving the box or the arc alone would part the
    // belt from it.
    for (Vec2 at : arc({-0.11f, -0.05f}, 0.125f, 68, 178, 10))
        belt += round.moved(at.x, at.y, 0.05f);
    const Shape can = boxBetween({-0.36f, -0.24f, -0.06f}, {-0.13f, -0.04f, 0.16f}, 0.01f);
    const Shape stencil =
        box({0.13f, 0.018f, 0.004f}).moved(-0.245f, -0.085f, -0.061f).repeated(2, {0, -0.035f, 0});
    return belt + can.painted(palette::olive).paintedFacing(axis::up, palette::interior, 10) +
           stencil.painted(palette::saffron);
}

/// The fork that carries a weapon of that half width on its pivot.
Shape yoke(float halfWidth) {
    // Each cheek is 0.02 thick and stands 0.012 out from the half width, which leaves a clearance
    // of 0.002. Callers pass the outer half width of what is carried: 0.065 for one receiver, 0.15
    // + 0.065 = 0.215 for two side by side, 0.085 for the minigun's drum.
    const Shape cheek =
        extrudeSide({{-0.1f, -0.16f}, {0.1f, -0.16f}, {0.05f, 0}, {-0.05f, 0}}, 0.02f)
            .moved(halfWidth + 0.012f, 0, 0);
    return (cheek.mirrored() + box({2 * halfWidth, 0.04f, 0.2f}).moved(0, -0.15f, 0))
        .painted(palette::darkOlive);
}

/// Two plates, swept back, that leave a gap of `halfGap` each side of the middle.
Shape shield(float halfGap, Color color) {
    const Outline plate{{0, -0.3f}, {0.42f, -0.3f}, {0.42f, 0.02f}, {0.32f, 0.12f}, {0, 0.12f}};
    const Shape bolts = cylinder(0.011f, 0.03f, 5)
                            .turned(90, 0, 0)
                            .moved(0.04f, 0.08f, 0)
                            .repeated(4, {0.085f, 0, 0});
    const Shape brace = box({0.4f, 0.03f, 0.04f}).moved(0.21f, -0.04f, 0);
    // The plate turns about its inner edge at x = 0 and only then moves out, so the sweep does not
    // change the gap.
    return (extrude(plate, 0.018f, 0.005f).painted(color) + bolts.painted(palette::steel) +
            brace.painted(color.shaded(0.75f)))
        .turned(0, 16, 0)
        .moved(halfGap, 0, 0.42f)
        .mirrored();
}

Shape missileTube() {
    const Shape tube = spun({{0.125f, -0.62f},
                             {0.125f, -0.52f},
                             {0.1f, -0.48f},
                             {0.1f, 0.85f},
                             {0.13f, 0.92f},
                             {0.13f, 1.05f}},
                            12);
    const Shape band = spun({{0.104f, 0}, {0.104f, 0.05f}}, 12);
    const Shape clamp = spun({{0.114f, 0}, {0.114f, 0.06f}}, 12) +
                        box({0.05f, 0.04f, 0.06f}).moved(0, 0.125f, 0.03f);
    // This dark disc sits 0.005 behind the tube's rear end, so the end facing the gunner looks
    // open.
    const Shape mouth = spun({{0.1f, -0.625f}, {0.1f, -0.6f}}, 12);
    return tube.painted(palette::olive) +
           band.moved(0, 0, -0.38f).repeated(2, {0, 0, 1.05f}).painted(palette::hazardYellow) +
           clamp.moved(0, 0, -0.16f).repeated(2, {0, 0, 0.5f}).painted(palette::darkMetal) +
           mouth.painted(palette::soot);
}

/// The tracker between the tubes, with its screen towards the gunner.
Shape tracker() {
    const Shape housing = extrudeSide(
        {{backplate, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.11f}, {-0.28f, 0.13f}, {backplate, 0.02f}},
        0.26f, 0.012f);
    const Shape screen =
        box({0.17f, 0.085f, 0.006f}).painted(palette::darkLeaf) +
        (box({0.15f, 0.003f, 0.009f}) + box({0.003f, 0.07f, 0.009f})).painted(palette::paleTeal);
    const Shape lamps =
        box({0.016f, 0.016f, 0.012f}).moved(0.104f, -0.022f, 0).repeated(3, {0, 0.024f, 0});
    const Shape arm = box({0.7f, 0.05f, 0.2f}, 0.01f).moved(0, -0.09f, 0.13f);
    // The housing's rear slope runs back 0.1 over a drop of 0.11, about 42 degrees from upright.
    // Screen, cross lines and lamps are laid out flat, then tilted together by that angle and
    // moved to the middle of the slope.
    return housing.painted(palette::desertTan) + arm.painted(palette::darkOlive) +
           (screen + lamps.painted(palette::dangerOrange))
               .turned(42, 0, 0)
               .moved(0, 0.077f, -0.332f);
}

Shape minigunHousing() {
    const Shape drum =
        spun({{0.05f, backplate}, {0.085f, -0.3f}, {0.085f, 0.1f}, {0.07f, breech}}, 10);
    const Shape hoops =
        spun({{0.092f, 0}, {0.092f, 0.025f}}, 10).moved(0, 0, -0.24f).repeated(3, {0, 0, 0.14f});
    const Shape motor = spun({{0.045f, -0.2f}, {0.045f, 0.08f}}).moved(0.11f, 0.04f, 0);
    const Shape controlBox = box({0.13f, 0.1f, 0.07f}, 0.01f).moved(0, 0.02f, backplate + 0.01f);
    const Shape safety =
        box({0.02f, 0.012f, 0.03f}).moved(0.03f, 0.075f, backplate + 0.01f).mirrored();
    return drum.painted(palette::gunMetal) + (hoops + controlBox).painted(palette::darkMetal) +
           motor.painted(palette::darkOlive) + safety.painted(palette::dangerOrange);
}

Shape minigunBarrels(float length) {
    // The barrels start at z = 0 and ring the z axis, so the cluster can be hung at the breech and
    // turned about its own centre. The clamps' radius of 0.064 encloses the barrels, which reach
    // 0.042 + 0.014 = 0.056.
    const Shape barrels =
        rod({0.042f, 0, 0}, {0.042f, 0, length}, 0.014f, 5).ringed(6, axis::forward);
    const Shape clamps = spun({{0.064f, 0}, {0.064f, 0.03f}}, 6)
                             .moved(0, 0, 0.35f * length)
                             .repeated(3, {0, 0, 0.28f * length});
    return barrels.painted(palette::steel.shaded(0.7f)) + clamps.painted(palette::darkMetal);
}

MountedBarrel addGun(Object& cradle, MeshPtr mesh, Vec3 position, float length) {
    // The length counts from the breech, not from the mesh's origin, so the mesh passed in must
    // have its barrel end at breech + length, or shots would not start at its tip. The muzzle is a
    // child of the gun and follows its movement. Only the gun gets the gloss, not the mount.
    Object& slide = addPart(cradle, "Gun", std::move(mesh), position);
    slide.require<MeshRenderer>().material.gloss = gloss;
    return {slide, slide.addChild("Muzzle", {0, 0, breech + length})};
}

}  // namespace

MountedWeapon addHeavyGun(Object& cradle) {
    static const MeshPtr mount = finished(yoke(0.065f) + beltBox() + shield(0.11f, palette::olive));
    // The grips and hands are part of the gun's mesh here and move with it, while yoke, belt and
    // shield stay on the mount.
    static const MeshPtr gun = finished(heavyGun() + manned());
    addPart(cradle, "Mount", mount);
    return {{addGun(cradle, gun, {}, heavyLength)}};
}

MountedWeapon addTwinGuns(Object& cradle) {
    constexpr Vec3 spacing{0.15f, 0, 0.12f};
    static const MeshPtr mount = [&] {
        const Shape crossbar = box({0.44f, 0.13f, 0.05f}, 0.01f).moved(0, 0, backplate + 0.02f);
        // With two guns, the grips and hands belong to the mount, joined by the crossbar. The belt
        // box is moved to the gun at -x and then mirrored, so each gun is fed from its outer side.
        return finished(yoke(0.215f) + crossbar.painted(palette::darkOlive) + manned() +
                        beltBox().moved(-spacing.x, 0, spacing.z).mirrored());
    }();
    static const MeshPtr gun = finished(heavyGun());
    addPart(cradle, "Mount", mount);
    return {{addGun(cradle, gun, spacing, heavyLength),
             addGun(cradle, gun, {-spacing.x, 0, spacing.z}, heavyLength)}};
}

MountedWeapon addMissileLauncher(Object& cradle) {
    constexpr Vec3 tubeAxis{0.36f, -0.02f, 0.55f};
    constexpr float gunLength = 1;
    static const MeshPtr mount =
        finished(tracker() + missileTube().moved(tubeAxis).mirrored() + manned());
    // This gun is a bare barrel that starts at z = 0 without a receiver. Adding the breech to its
    // length makes it end at 1.22, which is where addGun() places the muzzle for a length of 1.
    static const MeshPtr gun = finished(gunBarrel(gunLength + breech, 0.018f));
    addPart(cradle, "Mount", mount);
    return {{addGun(cradle, gun, {0, 0.06f, 0.1f}, gunLength)},
            &cradle.addChild("TubeMuzzle", tubeAxis + axis::forward * 1.3f)};
}

MountedWeapon addDoorGun(Object& cradle) {
    constexpr float length = 0.85f;
    constexpr Vec3 podCentre{0.36f, -0.1f, 0.35f};
    static const MeshPtr mount =
        finished(yoke(0.085f) + beltBox().moved(-0.03f, 0, 0) +
                 rocketPod(0.11f, 0.8f, palette::olive).moved(podCentre) +
                 beam({0, -0.14f, 0.05f}, podCentre, {0.1f, 0.04f}).painted(palette::darkOlive));
    static const MeshPtr housing = finished(minigunHousing() + manned());
    static const MeshPtr barrels = finished(minigunBarrels(length));
    addPart(cradle, "Mount", mount);
    MountedBarrel gun = addGun(cradle, housing, {}, length);
    // The barrels are an object of their own under the gun: they follow its movement, yet can turn
    // while the housing and the hands stay still. They begin at the breech, where the drum ends.
    gun.cluster = &addPart(gun.slide, "Barrels", barrels, {0, 0, breech});
    return {{gun}, &cradle.addChild("PodMuzzle", podCentre + axis::forward * 1.2f)};
}

}  // namespace content::machines
