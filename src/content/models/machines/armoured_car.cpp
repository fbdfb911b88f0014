/*
 * Models a wheeled armoured car and assembles it from a body, two axles and a turret that is an
 * object of its own. Constants for the roof, the waist, the axles and the gun feed both the shapes
 * and the places where parts, muzzle and boxes go, so that a changed dimension moves them
 * together. The meshes are static and shared by all cars.
 */
#include "content/models/machines/fittings.h"
#include "content/models/machines/machine_models.h"
#include "content/models/machines/moving_parts.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr Color paint = palette::olive;
constexpr float wheelRadius = 0.56f;
constexpr float axleZ = 1.55f;
constexpr float roof = 2.05f;
constexpr float waist = 1.4f;
constexpr float gunLength = 1.5f;
// Measured from the turret's origin, not the car's. The mantlet, the barrel and the muzzle all
// start from it.
constexpr Vec3 gunMount{0, 0.26f, 0.4f};

Shape hull() {
    const Outline lower{{-2.1f, 0.5f}, {2.0f, 0.5f},   {2.55f, 1.0f},  {2.45f, 1.25f},
                        {1.0f, waist}, {-2.4f, waist}, {-2.45f, 0.95f}};
    // Fills the height between waist and roof, and its taper sets the slopes that the windows
    // below have to match.
    const Shape cabin = taperedBox({2.0f, roof - waist, 3.3f}, {1.6f, 2.4f}, 0.05f, {0, -0.05f})
                            .moved(0, (roof + waist) / 2, -0.6f);
    // The front of the cabin leans back 0.5 over a height of 0.65, close to 37 degrees. The pane
    // covers x = 0.07 to 0.73, so mirroring it leaves a post 0.14 wide in the middle.
    const Shape windscreen = box({0.66f, 0.36f, 0.05f}).turned(-37, 0, 0).moved(0.4f, 1.76f, 0.79f);
    // The cabin narrows by 0.2 on each side over 0.65, which is about 17 degrees.
    const Shape sideWindows = box({0.05f, 0.26f, 0.56f})
                                  .turned(0, 0, 17)
                                  .moved(0.89f, 1.77f, -0.6f)
                                  .repeated(2, {0, 0, 0.76f});
    const Outline arch{{-0.85f, 0.85f}, {-0.55f, 1.3f}, {0.55f, 1.3f},  {0.85f, 0.85f},
                       {0.72f, 0.85f},  {0.48f, 1.2f},  {-0.48f, 1.2f}, {-0.72f, 0.85f}};
    // Mirrored front to back here, for the rear axle, and left to right when the hull is put
    // together.
    const Shape mudguards = extrudeSide(arch, 0.4f).moved(1.14f, 0, axleZ).mirrored(axis::forward);
    // Six bars at a spacing of 0.16 run from x = -0.4 to 0.4, centred on the nose.
    const Shape grille =
        box({0.07f, 0.24f, 0.06f}).moved(-0.4f, 1.1f, 2.52f).repeated(6, {0.16f, 0, 0});
    const Shape bumper = box({2.2f, 0.18f, 0.2f}, 0.04f).moved(0, 0.74f, 2.5f);
    const Shape spare = wheel(0.46f, 0.3f, paint).turned(0, 90, 0).moved(0.35f, 1.35f, -2.55f);

    // What is drawn for one side is mirrored within its own group. The spare wheel, the jerrycan
    // and the aerial are single and must stay outside those.
    return (extrudeSide(lower, 2.05f, 0.07f) + cabin).painted(paint) +
           (windscreen + sideWindows).mirrored().painted(palette::glass) +
           mudguards.mirrored().painted(palette::darkOlive) +
           (grille + bumper).painted(palette::darkMetal) +
           (headlamp(0.13f).moved(0.75f, 1.12f, 2.52f) + chevron(0.55f).moved(1.03f, 1.02f, 0))
               .mirrored() +
           chevron(0.7f).turned(0, 0, 90).turned(6, 0, 0).moved(0, 1.33f, 1.75f) + spare +
           jerrycan(palette::rust).turned(0, 90, 0).moved(-0.6f, 1.05f, -2.52f) +
           aerial(1.7f).moved(-0.7f, roof, -1.7f);
}

Shape turret() {
    // The profile starts 0.25 below the turret's origin, which sits on the roof, so the dome's
    // foot is sunk into the cabin and shows no gap.
    const Shape dome = lathe({{0.5f, -0.25f}, {0.66f, 0.02f}, {0.48f, 0.48f}, {0.2f, 0.54f}}, 8);
    const Shape mantlet = box({0.36f, 0.3f, 0.36f}, 0.05f).moved(gunMount + Vec3{0, 0, 0.1f});
    return dome.painted(paint) + mantlet.painted(palette::enemyRed) +
           gunBarrel(gunLength, 0.04f).moved(gunMount);
}

}  // namespace

MachineModel addArmouredCarModel(Object& root) {
    static const MeshPtr hullMesh = finished(camouflaged(hull(), paint, palette::darkOlive));
    static const MeshPtr turretMesh = finished(turret());
    // One mesh holds a wheel at x = 1.1 and its mirror image, and serves both axles.
    static const MeshPtr axle =
        wheel(wheelRadius, 0.42f, paint).moved(1.1f, 0, 0).mirrored().mesh();
    Object& body = addPart(root, "Body", hullMesh);
    body.require<MeshRenderer>().contactShadow = 2.5f;
    body.add<Suspension>().sway = 0.6f;
    RunningGear& gear = body.add<RunningGear>();
    for (float z : {-axleZ, axleZ}) {
        // An axle sits one wheel radius up, so that the tyres touch the ground at y = 0.
        gear.axles.push_back({addPart(body, "Axle", axle, {0, wheelRadius, z}), wheelRadius});
    }

    Object& nozzle = addPart(body, "Nozzle", turretMesh, {0, roof, -0.5f});
    Object& muzzle = nozzle.addChild("GunMuzzle", gunMount + axis::forward * gunLength);
    // The single gun fills both muzzle places. The lower box reaches from the ground to the waist;
    // the upper, 1.15 high and centred 0.57 above the waist, carries on from there to about 2.55,
    // near the dome's top at 2.59.
    return {body,
            nozzle,
            muzzle,
            muzzle,
            {{{2.4f, waist, 4.9f}, {0, waist / 2, 0}},
             {{1.8f, 1.15f, 2.8f}, {0, waist + 0.57f, -0.6f}}}};
}

}  // namespace content::machines
