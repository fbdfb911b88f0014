/*
 * Models a helicopter, a jet and an aerial bomb from lofted sections, extruded outlines and simple
 * solids, with the nose along z. The helpers return painted shapes, and the public functions turn
 * these into meshes held in static variables, so each is built once and shared by later copies.
 * Parts that move on their own, such as the rotors and the chin gun, are separate objects under
 * the body. The hub, pod and gun constants place both the geometry and the objects that belong to
 * it, which keeps the two in line.
 */
#include "content/models/effects/effects.h"
#include "content/models/machines/fittings.h"
#include "content/models/machines/machine_models.h"
#include "content/models/machines/moving_parts.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr Color paint = palette::olive;
constexpr Vec3 rotorHub{0, 1.85f, -0.2f};
constexpr Vec3 tailHub{0.22f, 1.35f, -7.05f};
// The pod on the positive x side. Its twin comes from mirroring the outrigger, but the pod's
// muzzle exists on this side only.
constexpr Vec3 podCentre{1.75f, -0.5f, 0};
constexpr float chinGunLength = 1.1f;

Shape fuselage() {
    // Sections run from the tail to the nose, each with a centre and then a full width and height.
    // The tail boom is part of this same loft.
    const Shape cabin = loftAlongZ({{{0, 0.3f, -6.9f}, {0.24f, 0.34f}},
                                    {{0, 0.25f, -2.8f}, {0.62f, 0.8f}},
                                    {{0, 0, -1.5f}, {1.6f, 1.7f}, 0.5f},
                                    {{0, 0, 0.9f}, {1.7f, 1.8f}, 0.5f},
                                    {{0, -0.38f, 2.5f}, {1.25f, 1.0f}, 0.5f},
                                    {{0, -0.48f, 3.4f}, {0.5f, 0.45f}}});
    const Shape canopy = loftAlongZ({{{0, 0.4f, 0.7f}, {1.3f, 1.1f}},
                                     {{0, 0.3f, 1.7f}, {1.25f, 1.15f}},
                                     {{0, -0.05f, 2.5f}, {1.0f, 0.85f}},
                                     {{0, -0.3f, 3.05f}, {0.55f, 0.3f}}});
    // Slightly larger than the canopy at this point, so that the frame stands out from the glass.
    const Shape hoop =
        loftAlongZ({{{0, 0.3f, 1.64f}, {1.3f, 1.2f}}, {{0, 0.29f, 1.76f}, {1.3f, 1.2f}}});
    // The whole turbine is painted first and its two ends afterwards, since a later coat covers an
    // earlier one.
    const Shape turbine = spun({{0.22f, -1.9f}, {0.38f, -1.4f}, {0.38f, 0.3f}, {0.28f, 0.6f}})
                              .painted(palette::darkOlive)
                              .paintedFacing(axis::forward, palette::interior, 10)
                              .paintedFacing(-axis::forward, palette::soot, 10)
                              .moved(0.48f, 0.95f, 0);
    // Ends exactly at the hub where the main rotor is attached.
    const Shape mast = taperedRod({0, 0.8f, rotorHub.z}, rotorHub, 0.4f, 0.1f);
    return (cabin + hoop).painted(paint) + canopy.painted(palette::glass) + turbine.mirrored() +
           mast.painted(palette::gunMetal) + chevron(0.7f).moved(0.83f, 0.1f, -0.5f).mirrored();
}

Shape tail() {
    // The outline's pairs are z and then y.
    const Outline fin{{-6.1f, 0.3f},  {-6.9f, 1.75f},  {-7.45f, 1.75f},
                      {-7.05f, 0.3f}, {-7.2f, -0.45f}, {-6.85f, -0.45f}};
    const Shape plane = taperedBox({2.2f, 0.08f, 0.6f}, {2.1f, 0.4f}).moved(0, 0.3f, -5.4f);
    // About 3 cm wider than the boom, so that the band is not buried in it: at z = -4.6 the boom
    // is about 0.45 wide and the band 0.48. Reshaping the cabin's first two sections means
    // refitting this.
    const Shape band =
        loftAlongZ({{{0, 0.27f, -4.6f}, {0.48f, 0.63f}}, {{0, 0.265f, -4}, {0.54f, 0.7f}}});
    return (extrudeSide(fin, 0.14f) + band).painted(palette::enemyRed) + plane.painted(paint);
}

/// A stub wing with its pod, and a skid.
Shape outrigger() {
    // Drawn for one side only; the caller mirrors the whole outrigger. The outline's pairs are x
    // and then z.
    const Shape wing = extrudeUp({{0.7f, -0.7f}, {2.1f, -0.5f}, {2.1f, 0.2f}, {0.7f, 0.5f}}, 0.12f)
                           .moved(0, -0.2f, 0);
    // One strut at z = -0.9 is repeated 2 m further on, at 1.1, and both end on the skid's tube.
    const Shape skid =
        tube({{1.05f, -1.45f, -1.5f}, {1.05f, -1.45f, 1.7f}, {1.05f, -1.2f, 2.15f}}, 0.06f, 4) +
        rod({0.55f, -0.75f, -0.9f}, {1.05f, -1.45f, -0.9f}, 0.05f, 4).repeated(2, {0, 0, 2});
    return wing.painted(paint) + rocketPod(0.3f, 1.5f, palette::darkOlive).moved(podCentre) +
           skid.painted(palette::darkMetal);
}

Shape jet() {
    const Shape body = loftAlongZ({{{0, 0, -6}, {1.3f, 1}},
                                   {{0, 0, -2}, {2.1f, 1.3f}},
                                   {{0, 0, 1.5f}, {1.9f, 1.3f}},
                                   {{0, 0, 4.5f}, {0.9f, 0.9f}},
                                   {{0, -0.15f, 7.2f}, {0.06f, 0.06f}}});
    const Shape wing = extrudeUp({{0.8f, 2}, {5.2f, -2.2f}, {5.2f, -3.2f}, {0.8f, -3}}, 0.14f);
    const Shape tailplane =
        extrudeUp({{0.5f, -3.9f}, {2.8f, -5.8f}, {2.8f, -6.5f}, {0.5f, -5.9f}}, 0.1f);
    const Shape fin = extrudeSide({{-3.2f, 0.5f}, {-5.4f, 3}, {-6.3f, 3}, {-5.7f, 0.4f}}, 0.14f);
    // Sits at x = 5.25, just outside the wing tip at 5.2, so a change of span has to move it too.
    const Shape missile =
        spun({{0.12f, -3.4f}, {0.12f, -1.2f}, {0, -0.7f}}, 5).moved(5.25f, 0.05f, 0);
    // Only the wing and tailplane are mirrored here, because the body already spans both sides.
    return (body + (wing + tailplane).mirrored()).painted(palette::steel) +
           fin.painted(palette::teal) +
           ellipsoid({0.42f, 0.5f, 1.5f}).moved(0, 0.5f, 3.3f).painted(palette::glass) +
           missile.mirrored().painted(palette::whitewash);
}

}  // namespace

MachineModel addHelicopterModel(Object& root) {
    static const MeshPtr airframe = finished(
        camouflaged(fuselage() + tail() + outrigger().mirrored(), paint, palette::darkOlive));
    // Turned a quarter about z so that the blades stand upright and their axis lies along x, the
    // axis that the Spinner below turns them about.
    static const MeshPtr tailRotor = rotorBlades(3, 0.95f, 0.14f).turned(0, 0, 90).mesh();
    static const MeshPtr chinGun =
        (sphere(0.28f, 6).painted(palette::gunMetal) + gunBarrel(chinGunLength, 0.04f)).mesh();
    Object& body = addPart(root, "Body", airframe);
    body.require<MeshRenderer>().contactShadow = 3;
    Suspension& air = body.add<Suspension>();
    air.sway = 7;
    air.heave = 0.7f;
    air.tempo = 0.4f;
    air.lean = 1.2f;
    addMainRotor(body, rotorHub);
    addPart(body, "TailRotor", tailRotor, tailHub).add<Spinner>(Vec3{1300, 0, 0});

    // The gun's muzzle is a child of this object, so it follows when the gun turns. The pod's
    // muzzle hangs on the body and stays fixed to it.
    Object& nozzle = addPart(body, "Nozzle", chinGun, {0, -1, 2.4f});
    // The last entry holds two boxes, as sizes and centres. The cabin's spans z = -2.2 to 3.2 and
    // the tail's -7.2 to -2.2, so they meet without a gap.
    return {body,
            nozzle,
            nozzle.addChild("GunMuzzle", axis::forward * chinGunLength),
            body.addChild("PodMuzzle", podCentre + axis::forward),
            {{{2.2f, 2.5f, 5.4f}, {0, -0.1f, 0.5f}}, {{0.7f, 1.2f, 5}, {0, 0.4f, -4.7f}}}};
}

void addJetModel(Object& root) {
    static const MeshPtr mesh = finished(jet());
    addPart(root, "Jet", mesh).require<MeshRenderer>().contactShadow = 5;
    // Placed at the body's rear section, z = -6, and turned round so that the flame points
    // backwards. It is a muzzle flash 4 m long that is left on.
    Object& exhaust = root.addChild("Exhaust", {0, 0, -6}, euler(0, 180, 0));
    effects::addMuzzleFlash(exhaust, {}, 4).setActive(true);
}

MeshPtr aerialBomb() {
    static const MeshPtr mesh = [] {
        // The profile is radius and then z, which puts the nose at z = 1 and the fins around -0.8.
        const Shape shell = spun({{0.08f, -0.9f}, {0.26f, -0.2f}, {0.26f, 0.5f}, {0, 1}}, 6);
        const Shape fins = box({0.7f, 0.03f, 0.35f}).moved(0, 0, -0.8f);
        // One plate and its copy, turned a quarter about z, make the cross of four fins.
        return (shell.painted(palette::darkOlive) +
                (fins + fins.turned(0, 0, 90)).painted(palette::hazardYellow))
            .mesh();
    }();
    return mesh;
}

}  // namespace content::machines
