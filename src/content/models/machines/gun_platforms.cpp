/*
 * Builds the places that a mounted weapon is fired from: a sandbag nest, a truck with its driver,
 * and a helicopter's cabin. The parent's origin is the weapon's pivot, so everything has to be
 * laid out below or around that point. The nest's shape is shifted down into place, the truck is
 * modelled from the ground up and its object lowered, and the cabin is drawn about the pivot
 * directly. Each includes a pintle whose top meets the weapon's yoke.
 */
#include "content/models/machines/fittings.h"
#include "content/models/machines/mounted_weapons.h"
#include "content/models/machines/moving_parts.h"
#include "content/models/scenery/pieces.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr Color truckPaint = palette::desertTan;
constexpr float truckFloor = 0.85f;
constexpr float truckWheel = 0.48f;

/// From `floor` metres below the pivot up to the weapon's yoke.
Shape pintle(float floor) {
    // Heights count from the pivot. The top at -0.17 is where the underside of yoke()'s crosspiece
    // lies, so the two change together. The depth must exceed 0.4, or the second point would rise
    // above the third and fold the profile; the nest's 0.65 leaves it at -0.55.
    return lathe({{0.16f, -floor},
                  {0.06f, 0.1f - floor},
                  {0.05f, -0.3f},
                  {0.08f, -0.26f},
                  {0.08f, -0.17f}})
        .painted(palette::darkOlive);
}

Shape nest() {
    constexpr float radius = 1.9f;
    Shape walls;
    for (int side = -2; side <= 2; ++side) {
        const scenery::Piece bags = scenery::sandbags({.width = 2, .height = 1.05f, .seed = side});
        // Moving out before turning swings each wall round the centre, to -100, -50, 0, 50 and 100
        // degrees, which leaves the back open. Neighbouring centres are about 1.6 apart, so walls
        // 2 wide overlap at the corners. The seed differs from wall to wall.
        walls += (bags.body + bags.detail).moved(0, 0, radius).turned(0, 50.0f * side, 0);
    }
    const Shape legs = rod({0, 0.85f, 0}, {0, 0, 0.8f}, 0.03f).ringed(3);
    // Walls and legs are measured from the ground and have to be lowered to it, while the pintle
    // already counts from the pivot and joins after the shift.
    return (walls + legs.painted(palette::darkOlive)).moved(0, -nestPivotHeight, 0) + pintle(0.65f);
}

Shape truckBody() {
    const Shape chassis = boxBetween({-0.95f, 0.5f, -1.9f}, {0.95f, truckFloor, 2}, 0.04f);
    const Shape bonnet =
        extrudeSide({{1.95f, 0.55f}, {3.6f, 0.55f}, {3.65f, 1.2f}, {3.45f, 1.33f}, {1.95f, 1.42f}},
                    1.5f, 0.06f);
    const Shape wing =
        extrudeSide({{2.1f, 0.7f}, {2.3f, 1.15f}, {3.4f, 1.12f}, {3.65f, 0.85f}}, 0.34f, 0.03f)
            .moved(0.88f, 0, 0);
    const Shape side = boxBetween({0.88f, truckFloor, -1.9f}, {0.98f, 1.35f, 1.95f}, 0.02f);
    const Shape tailgate = boxBetween({-0.9f, truckFloor, -1.92f}, {0.9f, 1.35f, -1.84f});
    // The bonnet's top falls 0.09 over a length of 1.5, which is about 0.007 for each step of
    // 0.12. The louvres drop by that much to stay on the slope.
    const Shape louvres =
        box({0.26f, 0.02f, 0.05f}).moved(0.48f, 1.405f, 2.25f).repeated(5, {0, -0.007f, 0.12f});
    const Shape stripe = beam({0, 1.422f, 2.0f}, {0, 1.334f, 3.45f}, {0.3f, 0.012f});
    // The bar starts at x = 0 so that it and its mirror image meet in the middle. The screen frame
    // is drawn in the same way.
    const Shape bullBar =
        tube({{0, 1.42f, 3.75f}, {0.6f, 1.42f, 3.75f}, {0.75f, 1.25f, 3.75f}, {0.75f, 0.6f, 3.7f}},
             0.035f);
    const Shape mirror = rod({0.95f, 1.35f, 1.9f}, {1.15f, 1.6f, 1.9f}, 0.012f, 4) +
                         box({0.14f, 0.2f, 0.03f}, 0.01f).moved(1.17f, 1.68f, 1.9f);
    const Shape screenFrame =
        tube({{0, 1.8f, 1.85f}, {0.82f, 1.8f, 1.85f}, {0.9f, 1.38f, 1.98f}}, 0.025f);
    return chassis.painted(palette::darkOlive) +
           (bonnet + (wing + side + screenFrame).mirrored() + tailgate).painted(truckPaint) +
           (louvres + bullBar + mirror).mirrored().painted(palette::darkMetal) +
           stripe.painted(palette::teal) + headlamp(0.11f).moved(0.88f, 1.24f, 3.35f).mirrored();
}

/// The seats, the driver in the left one, and the load.
Shape truckCrew() {
    // The driver is modelled about this point and moved here at the end. The backrest is moved at
    // once, so that mirroring it in the truck's own space makes the second seat.
    constexpr Vec3 seat{-0.48f, truckFloor, 1.05f};
    const Shape backrest = box({0.5f, 0.6f, 0.12f}, 0.04f).moved(seat + Vec3{0, 0.35f, -0.22f});
    const Shape torso = loftAlongY({{{0, 0.1f, 0}, {0.36f, 0.26f}},
                                    {{0, 0.6f, 0.02f}, {0.48f, 0.28f}},
                                    {{0, 0.7f, 0.03f}, {0.2f, 0.16f}}});
    const Shape arms =
        tube({{0.23f, 0.58f, 0.03f}, {0.28f, 0.42f, 0.3f}, {0.16f, 0.56f, 0.58f}}, 0.05f)
            .mirrored();
    const Shape head = sphere(0.1f).moved(0, 0.79f, 0.04f).painted(palette::skin) +
                       dome(0.135f, 0.14f).moved(0, 0.8f, 0.03f).painted(palette::olive);
    const Shape steering = lathe({{0.16f, 0}, {0.19f, 0}, {0.175f, 0.03f}, {0.16f, 0}}, 10)
                               .turned(-60, 0, 0)
                               .moved(0, 0.55f, 0.62f);
    const Shape dashboard = box({1.7f, 0.2f, 0.2f}, 0.03f).moved(0, 1.3f, 1.88f);
    const Shape load = jerrycan(palette::olive)
                           .moved(0.74f, truckFloor + 0.2f, -1.3f)
                           .repeated(3, {0, 0, 0.4f})
                           .mirrored();
    return backrest.mirrored().painted(palette::leather) + dashboard.painted(palette::polymer) +
           load +
           ((torso + arms).painted(palette::playerUniform) + head +
            steering.painted(palette::rubber))
               .moved(seat);
}

Shape cabin() {
    constexpr float door = -0.12f;  // The plane of the doorway.
    constexpr float floor = -1.05f;
    constexpr float roof = 1.55f;  // Clears the eye, which rises as the gun dips.
    // Half of the wall, as an outline that runs round the doorway. With its mirror image it closes
    // above and below an opening 2 wide, so no hole has to be cut. The trim repeats the opening's
    // corners and must follow any change to them.
    const Outline jamb{{0, floor - 0.3f},   {2.8f, floor - 0.3f},
                       {2.8f, roof + 0.3f}, {0, roof + 0.3f},
                       {0, roof},           {0.8f, roof},
                       {1.0f, roof - 0.2f}, {1.0f, floor + 0.15f},
                       {0.85f, floor},      {0, floor}};
    const Shape wall = extrude(jamb, 0.08f).moved(0, 0, door);
    const Shape trim = tube({{0, roof, door},
                             {0.8f, roof, door},
                             {1.0f, roof - 0.2f, door},
                             {1.0f, floor + 0.15f, door},
                             {0.85f, floor, door}},
                            0.055f, 4);
    const Shape ribs = box({0.06f, roof - floor, 0.08f})
                           .moved(1.3f, (roof + floor) / 2, door - 0.07f)
                           .repeated(3, {0.5f, 0, 0});
    const Shape handle = tube({{1.1f, 0.3f, door},
                               {1.1f, 0.27f, door - 0.12f},
                               {1.1f, -0.12f, door - 0.12f},
                               {1.1f, -0.15f, door}},
                              0.016f);
    const Shape decks = boxBetween({-2.8f, floor - 0.1f, -2.2f}, {2.8f, floor, door + 0.2f}) +
                        boxBetween({-2.8f, roof, -2.2f}, {2.8f, roof + 0.1f, door});
    const Shape bulkhead = boxBetween({2.7f, floor, -2.2f}, {2.8f, roof, door});
    const Shape farWall = boxBetween({-2.8f, floor, -2.3f}, {2.8f, roof, -2.2f});
    const Shape sill = box({0.14f, 0.012f, 0.16f})
                           .moved(-0.77f, floor + 0.005f, door + 0.1f)
                           .repeated(6, {0.3f, 0, 0});
    // Only the struts are mirrored, since the call binds tighter than the plus. The long tube
    // spans both sides already, and its curled end is meant for -x alone.
    const Shape skid =
        tube({{2.2f, -1.7f, 0.95f}, {-2.2f, -1.7f, 0.95f}, {-2.8f, -1.4f, 0.95f}}, 0.06f) +
        tube({{1.1f, floor - 0.1f, 0}, {1.1f, -1.25f, 0.7f}, {1.1f, -1.7f, 0.95f}}, 0.05f)
            .mirrored();
    // The floor's height is negative here, so its negation gives the pintle a depth of 1.05.
    return (wall + bulkhead).mirrored().painted(palette::olive) + farWall.painted(palette::olive) +
           (trim + ribs).mirrored().painted(palette::darkOlive) +
           (handle.mirrored() + sill).painted(palette::hazardYellow) +
           decks.painted(palette::gunMetal) + skid.painted(palette::darkMetal) + pintle(-floor);
}

}  // namespace

void addNest(Object& parent) {
    static const MeshPtr mesh = finished(nest());
    // Being marked static, the nest suits a parent that stays put; the truck and the cabin are
    // left unmarked.
    addPart(parent, "Nest", mesh).require<MeshRenderer>().isStatic = true;
}

void addGunTruck(Object& parent) {
    static const MeshPtr mesh =
        finished(truckBody() + truckCrew() +
                 pintle(truckPivotHeight - truckFloor).moved(0, truckPivotHeight, 0));
    // One mesh holds both wheels of an axle, centred on the line they turn about. The same radius
    // sets their size, their height above the ground and the value given to the running gear.
    static const MeshPtr axle =
        wheel(truckWheel, 0.34f, truckPaint).moved(0.92f, 0, 0).mirrored().mesh();
    Object& truck = addPart(parent, "Truck", mesh, {0, -truckPivotHeight, 0});
    truck.require<MeshRenderer>().contactShadow = 2.8f;
    RunningGear& gear = truck.add<RunningGear>();
    for (float z : {-0.9f, 2.85f}) {
        gear.axles.push_back({addPart(truck, "Axle", axle, {0, truckWheel, z}), truckWheel});
    }
}

void addCabin(Object& parent) {
    static const MeshPtr mesh = finished(cabin());
    addPart(parent, "Cabin", mesh);
    addMainRotor(parent, {0, 2.3f, -1.1f});
}

}  // namespace content::machines
