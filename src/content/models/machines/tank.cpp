/*
 * Builds a tank from generated meshes and assembles it as a tree: the root carries the body, the
 * body carries the nozzle, and the nozzle carries the turret with both muzzles. Hull and turret
 * are one mesh apiece, while axles and tracks are objects of their own, which RunningGear turns or
 * gives another mesh. The meshes are made for the first tank and shared by later ones. Drawn parts
 * and muzzle objects use the same constants, so a muzzle stays at the end of its barrel when these
 * change.
 */
#include "content/models/machines/fittings.h"
#include "content/models/machines/machine_models.h"
#include "content/models/machines/moving_parts.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr Color paint = palette::olive;
constexpr float trackX = 1.35f;
constexpr float trackWidth = 0.6f;
constexpr float wheelRadius = 0.4f;
constexpr float deck = 1.45f;
// Shared evenly over a loop of about 13.06 m, this gives a pitch of 0.384 m. It has to be a whole
// number, or the spacing would break where the loop closes.
constexpr int linkCount = 34;
constexpr Vec3 turretRing{0, deck, 0.15f};
// Measured from the turret's origin, as gunMount is, and not from the ground.
constexpr Vec3 cannonMouth{0, 0.42f, 4.9f};
constexpr Vec3 gunMount{0.5f, 1.12f, 0.1f};
constexpr float gunLength = 1.1f;

/// The way that a link goes: forwards along the top, and back along the ground.
const Polyline trackLoop{{0, 1.02f, -2.75f}, {0, 1.02f, 2.8f},   {0, 0.85f, 3.08f},
                         {0, 0.55f, 3.02f},  {0, 0.06f, 2.15f},  {0, 0.06f, -2.1f},
                         {0, 0.55f, -2.98f}, {0, 0.85f, -3.02f}, {0, 1.02f, -2.75f}};

// The last point of trackLoop repeats the first, so the sum already includes the closing run.
float trackLength() {
    float total = 0;
    for (std::size_t i = 1; i < trackLoop.size(); ++i)
        total += distance(trackLoop[i - 1], trackLoop[i]);
    return total;
}

/// Both tracks, with their links `phase` of a pitch along.
Shape tracks(float phase) {
    const float pitch = trackLength() / linkCount;
    Shape track;
    // How far into the current run the next link lies.
    float next = phase * pitch;
    for (std::size_t i = 1; i < trackLoop.size(); ++i) {
        const Vec3 from = trackLoop[i - 1];
        const Vec3 way = normalized(trackLoop[i] - from);
        const float span = distance(from, trackLoop[i]);
        track += beam(from, trackLoop[i], {trackWidth, 0.07f}).painted(palette::rubber);
        const bool underFender = i == 1;
        for (; next < span; next += pitch) {
            // The upper hull encloses this run, so its links are counted but not drawn. From phase
            // 0, 15 are skipped and `next` reaches 5.76 m, which is 0.21 m past the corner at 5.55
            // m.
            if (underFender) continue;
            const Vec3 at = from + way * next;
            track +=
                beam(at, at + way * 0.14f, {trackWidth + 0.04f, 0.14f}).painted(palette::gunMetal);
        }
        // Carries the remainder round the corner. Starting again from 0 would crowd the links at
        // the bends.
        next -= span;
    }
    return track.moved(trackX, 0, 0).mirrored();
}

Shape hull() {
    // The tub is 2.1 m wide and just fills the space between the tracks, whose inner edges lie at
    // 1.35 - 0.3 = 1.05 m from the middle.
    const Outline tub{{-2.7f, 0.45f}, {2.3f, 0.45f}, {3.05f, 1.0f}, {-3.0f, 1.0f}};
    const Outline upper{{-3.05f, 1.0f}, {3.15f, 1.0f}, {1.7f, deck}, {-2.8f, deck}};
    // Plates 1.12 m long at steps of 1.16 m leave gaps of 4 cm, which show them as separate.
    const Shape skirts =
        box({0.08f, 0.42f, 1.12f}, 0.02f).moved(1.7f, 0.98f, -2.3f).repeated(5, {0, 0, 1.16f});
    const Shape fender = beam({trackX, 1.16f, 2.4f}, {trackX, 1.04f, 3.25f}, {0.74f, 0.07f});
    const Shape grilles =
        box({2, 0.06f, 0.16f}).moved(0, deck + 0.02f, -2.6f).repeated(4, {0, 0, 0.26f});
    const Shape driverHatch = cylinder(0.3f, 0.14f, 8).turned(16, 0, 0).moved(-0.5f, 1.38f, 2);
    const Shape fuelDrum = cylinder(0.27f, 0.95f, 8).turned(0, 0, 90).moved(0.65f, 1.42f, -3.15f);
    const Shape spareLinks = box({0.3f, 0.07f, 0.4f})
                                 .turned(17, 0, 0)
                                 .moved(0.1f, 1.22f, 2.55f)
                                 .repeated(3, {0.34f, 0, 0});

    return extrudeSide(tub, 2.1f).painted(palette::darkOlive) +
           (extrudeSide(upper, 3.3f, 0.06f) + (skirts + fender).mirrored()).painted(paint) +
           (grilles + spareLinks).painted(palette::darkMetal) +
           driverHatch.painted(palette::darkOlive) + fuelDrum.mirrored().painted(palette::rust) +
           headlamp(0.12f).moved(1.25f, 1.32f, 2.65f).mirrored();
}

Shape turret() {
    const Shape shell = loftAlongZ({{{0, 0.44f, -1.75f}, {1.7f, 0.5f}, 0.3f},
                                    {{0, 0.4f, -0.9f}, {2.4f, 0.8f}, 0.4f},
                                    {{0, 0.4f, 0.5f}, {2.5f, 0.8f}, 0.4f},
                                    {{0, 0.36f, 1.45f}, {1.2f, 0.46f}, 0.4f}});
    const Shape mantlet = box({0.7f, 0.5f, 0.5f}, 0.08f).moved(0, cannonMouth.y, 1.5f);
    const float mouth = cannonMouth.z;
    // Pairs of radius and distance along z. Only the flat end looks straight forwards, so painting
    // by direction darkens the mouth and spares the sloping steps behind it.
    const Shape cannon = spun({{0.15f, 1.6f},
                               {0.12f, 2.9f},
                               {0.18f, 3},
                               {0.18f, 3.5f},
                               {0.11f, 3.6f},
                               {0.1f, mouth - 0.4f},
                               {0.17f, mouth - 0.36f},
                               {0.17f, mouth}})
                             .painted(paint)
                             .paintedFacing(axis::forward, palette::interior, 5)
                             .moved(0, cannonMouth.y, 0);
    // Takes its x from gunMount, so that the gun stays in line with it.
    const Shape cupola = cylinder(0.4f, 0.26f, 8, 0.05f).moved(gunMount.x, 0.9f, -0.3f);
    const Shape hatch = cylinder(0.32f, 0.08f, 8).moved(-0.55f, 0.83f, -0.2f);
    const Shape gun = (gunBarrel(gunLength, 0.03f) +
                       box({0.14f, 0.18f, 0.5f}).moved(0, 0, -0.2f).painted(palette::darkMetal))
                          .moved(gunMount);
    const Shape bedroll = cylinder(0.2f, 1.4f, 6).turned(0, 0, 90).moved(0, 0.62f, -1.88f);
    const Shape smokeTubes =
        rod({1.0f, 0.55f, 0.75f}, {1.15f, 0.8f, 1}, 0.06f, 5).repeated(3, {0.06f, 0, -0.16f});

    return shell.painted(paint) + cannon + gun +
           (mantlet + cupola + hatch + smokeTubes.mirrored()).painted(palette::darkOlive) +
           bedroll.painted(palette::burlap) + chevron(0.46f).moved(1.23f, 0.4f, -0.2f).mirrored() +
           chevron(0.4f).turned(0, 0, 90).moved(0, 0.8f, 0.25f) +
           aerial(1.9f).moved(-0.8f, 0.7f, -1.2f);
}

void addRunningGear(Object& body) {
    // One mesh holds the wheels of both sides. Its origin is on their common axis, so a turn about
    // x rolls them in place.
    static const MeshPtr axle =
        wheel(wheelRadius, 0.42f, paint).moved(trackX + 0.04f, 0, 0).mirrored().mesh();
    // Even steps in rising order, because RunningGear picks the mesh by the share of a pitch
    // travelled.
    static const std::vector<MeshPtr> phases{tracks(0).mesh(), tracks(0.25f).mesh(),
                                             tracks(0.5f).mesh(), tracks(0.75f).mesh()};
    RunningGear& gear = body.add<RunningGear>();
    for (float z : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        // The extra 0.09 m sets the wheels on the belt, whose middle runs 0.06 m up and which is
        // 0.07 m thick.
        gear.axles.push_back(
            {addPart(body, "Axle", axle, {0, wheelRadius + 0.09f, z}), wheelRadius});
    }
    gear.track = addPart(body, "Tracks", phases.front()).require<MeshRenderer>();
    gear.trackPhases = phases;
    // This must equal the pitch inside tracks(), or the links would jump whenever the phases start
    // over.
    gear.trackPitch = trackLength() / linkCount;
}

}  // namespace

MachineModel addTankModel(Object& root) {
    static const MeshPtr hullMesh = finished(camouflaged(hull(), paint, palette::darkOlive));
    static const MeshPtr turretMesh = finished(camouflaged(turret(), paint, palette::darkOlive));
    Object& body = addPart(root, "Body", hullMesh);
    body.require<MeshRenderer>().contactShadow = 3.2f;
    // Left at its defaults it neither rocks nor leans, but it still holds the body level when the
    // root pitches.
    body.add<Suspension>();
    addRunningGear(body);

    // The rules hold a tank's nozzle with its z axis up, so the turret is turned back under it.
    Object& nozzle = body.addChild("Nozzle", turretRing, euler(-90, 0, 0));
    // The two quarter turns cancel out, so the turret looks along the body's z while the nozzle is
    // unturned. Turning the nozzle about its own z then swings the turret and both muzzles
    // sideways.
    Object& top = addPart(nozzle, "Turret", turretMesh, {}, euler(90, 0, 0));
    // The two boxes stack: the first goes from the ground up to the deck at 1.45 m, and the
    // second, 0.9 m high about 1.9 m, from there to 2.35 m.
    return {body,
            nozzle,
            top.addChild("GunMuzzle", gunMount + axis::forward * gunLength),
            top.addChild("CannonMuzzle", cannonMouth),
            {{{3.4f, deck, 6.1f}, {0, deck / 2, 0}}, {{2.5f, 0.9f, 2.8f}, {0, deck + 0.45f, 0}}}};
}

}  // namespace content::machines
