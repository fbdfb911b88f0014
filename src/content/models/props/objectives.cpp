/*
 * Builds three targets, a fuel tank, a lattice mast and a stack of ammunition cases, each as an
 * intact piece and a wreck. Small helpers make parts, mostly round the origin, and the three
 * public functions place and join them, then add plain boxes with block. The wrecks reuse some of
 * the same helpers with other arguments and pass them through charred, so a change to a shared
 * helper shows both before and after the blast. Nothing is kept between calls: what the parts
 * share is a handful of constant sizes.
 */
#include "content/models/props/prop_models.h"
#include "content/models/scenery/parts.h"

namespace content::props {

using namespace engine;
using namespace scenery;

namespace {

// The blend leaves a fifth of a face's first colour. The variation comes afterwards, since the
// blend would otherwise shrink it to a fifth too.
Shape charred(const Shape& shape) {
    return shape
        .paintedBy([](const Face& face) { return lerp(face.colors[0], palette::soot, 0.8f); })
        .varied(0.2f);
}

Shape pad(Vec2 size) {
    return founded({size.x, 0.15f, size.y}).painted(palette::concrete);
}

/// Turns what was made round the y axis to lie along x.
Shape lying(const Shape& shape) {
    return shape.turned(0, 0, 90);
}

constexpr float tankRadius = 1.15f;
constexpr float tankHalfLength = 2.2f;
constexpr Vec3 tankCentre{0, 1.7f, 0};

// The saddle's notch is 0.6 high in the middle and the tank's underside lies at 1.7 - 1.15 = 0.55,
// so the tank settles slightly into the stone.
Shape tankCradles() {
    const Outline saddle{{-1.1f, 0}, {1.1f, 0}, {0.95f, 1.1f}, {0, 0.6f}, {-0.95f, 1.1f}};
    return pad({5.6f, 3.2f}) +
           extrudeSide(saddle, 0.4f, 0.03f).moved(1.3f, 0, 0).mirrored().painted(palette::stone);
}

Shape fuelTank() {
    constexpr float r = tankRadius, l = tankHalfLength;
    const Outline profile{{0.5f, -l - 0.3f}, {r, -l + 0.1f}, {r, l - 0.1f}, {0.5f, l + 0.3f}};
    const auto strap = [](float width, float at, Color color) {
        return lying(cylinder(r + 0.025f, width, 14)).moved(at, 0, 0).mirrored().painted(color);
    };
    const Shape hatch = cylinder(0.38f, 0.25f, 8, 0.03f).moved(0, r + 0.05f, 0);
    // Heights here count from the tank's axis until the final move. That adds 1.7, which brings
    // the pipe's end from -1.7 down to the ground, so a new tank height needs a new number here.
    const Shape outlet = tube({{l, -0.5f, 0}, {l + 0.55f, -0.5f, 0}, {l + 0.55f, -1.7f, 0}}, 0.09f);
    const Shape valve = lying(cylinder(0.22f, 0.04f, 8)).moved(l + 0.7f, -0.8f, 0);
    return (lying(lathe(profile, 14)).painted(palette::enemyRed) +
            strap(0.12f, 1.3f, palette::darkMetal) + strap(0.3f, 1.75f, palette::whitewash) +
            (hatch + outlet).painted(palette::steel) + valve.painted(palette::hazardYellow) +
            hazardSign(0.7f).moved(0, 0, r).ringed(2))
        .moved(tankCentre);
}

Shape rungs(float height) {
    const Shape rail = rod({0.25f, 0, 0}, {0.25f, height, 0}, 0.03f, 4).mirrored();
    const Shape rung = rod({-0.25f, 0.4f, 0}, {0.25f, 0.4f, 0}, 0.02f, 4);
    // The count is cut to a whole number. A height of 2.9 gives 8 - 1 = 7 rungs, from 0.4 up to
    // 0.4 + 6 * 0.35 = 2.5.
    return (rail + rung.repeated(static_cast<int>(height / 0.35f) - 1, {0, 0.35f, 0}))
        .painted(palette::steel);
}

constexpr float bayHeight = 1.5f;
constexpr int bays = 7;

float mastHalfWidth(int level) {
    return lerp(0.85f, 0.2f, static_cast<float>(level) / bays);
}

/// The bays of the lattice from `first` up to, and without, `last`.
Shape lattice(int first, int last) {
    Shape tower;
    for (int bay = first; bay < last; ++bay) {
        const float low = mastHalfWidth(bay), high = mastHalfWidth(bay + 1);
        const Vec3 foot{low, bay * bayHeight, low}, head{high, (bay + 1) * bayHeight, high};
        const Vec3 across{-high, head.y, high};
        const Shape side =
            rod(foot, head, 0.07f, 4) + rod(foot, across, 0.04f, 3) + rod(head, across, 0.04f, 3);
        // A side has one leg, two crossing bars and no bar at its foot, as a bay below supplies
        // that with its own top bar. The four turned copies bring the other three legs.
        tower += side.ringed(4).painted(bay % 2 ? palette::whitewash : palette::enemyRed);
    }
    return tower;
}

Shape aerials() {
    constexpr float top = bays * bayHeight;
    const Shape dish = lathe({{0.1f, 0}, {0.55f, 0.12f}, {0.8f, 0.34f}, {0.1f, 0.1f}}, 10) +
                       rod({}, {0, 0.7f, 0}, 0.03f, 4);
    const Shape blade = box({0.22f, 1.3f, 0.1f}).moved(0, top - 0.8f, 0.42f).ringed(3);
    return (dish.turned(80, 0, 0).moved(0, top - 3.2f, 0.4f) + blade).painted(palette::whitewash) +
           rod({0, top, 0}, {0, top + 1.6f, 0}, 0.03f, 4).painted(palette::darkMetal);
}

Shape transmitter() {
    const Shape louvre = panel(0.6f, 0.05f).moved(0, 0.4f, 0.51f).repeated(3, {0, 0.11f, 0});
    return slab({1, 1.75f, 1}, 0.05f).painted(palette::olive) +
           (louvre.painted(palette::soot) + hazardSign(0.36f).moved(0, 1.2f, 0.5f)).ringed(4);
}

Shape ammunitionCase() {
    constexpr Vec3 size{1.35f, 0.5f, 0.7f};
    const Shape strap = slab({0.08f, size.y + 0.015f, size.z + 0.03f}).moved(0.48f, 0, 0);
    const Shape label = panel(0.55f, 0.2f).moved(0, size.y / 2, size.z / 2 + 0.01f).ringed(2);
    return slab(size).painted(palette::olive) + strap.mirrored().painted(palette::darkOlive) +
           label.painted(palette::enemyRed);
}

/// Rows of cases, each one shorter than the row below it.
Shape caseStack(int rows) {
    Shape stack;
    for (int row = 0; row < rows; ++row) {
        // Holds for up to 3 rows; a fourth would have no cases. Starting at -0.71 * (count - 1)
        // centres a row: three cases stand at x = -1.42, 0 and 1.42, two at -0.71 and 0.71.
        const int count = 3 - row;
        stack += ammunitionCase()
                     .turned(0, 4.0f * row - 3, 0)
                     .moved(-0.71f * (count - 1), 0.51f * row, 0.38f)
                     .repeated(count, {1.42f, 0, 0});
    }
    return stack.ringed(2);
}

Shape shellRack() {
    const Shape shell = cylinder(0.11f, 0.7f, 6).standing().painted(palette::brass) +
                        cone(0.11f, 0.35f, 6).moved(0, 0.7f, 0).painted(palette::enemyRed);
    return shell.moved(-0.6f, 0, 0).repeated(5, {0.3f, 0, 0});
}

constexpr Vec3 shelterCorner{2.6f, 2.6f, 1.6f};

Shape shelterPoles(float height) {
    const Shape pole = post(0.11f, height).moved(flattened(shelterCorner));
    return pole.mirrored().mirrored(axis::forward).painted(palette::darkWood);
}

Shape tarpaulin() {
    const auto point = [](float u, float v) {
        const Vec2 at{2 * u - 1, 2 * v - 1};
        // The first term raises a ridge along x and the second lets it sag towards the middle. The
        // cloth is 2.6 + 0.5 = 3.1 high at the ridge's ends, 2.92 at its centre and 2.6 at the
        // corners, level with the pole tops.
        const float ridge = 0.5f * (1 - std::abs(at.y)) - 0.18f * (1 - at.x * at.x);
        return Vec3{at.x * 1.05f, 1, at.y * 1.08f} * shelterCorner + axis::up * ridge;
    };
    return sheet(6, 4, point).painted(palette::desertTan).varied(0.12f).twoSided();
}

}  // namespace

ObjectiveModel fuelStore() {
    ObjectiveModel model{.heart = tankCentre, .beacon = tankCentre + Vec3{0, tankRadius + 0.3f, 0}};
    model.intact.body =
        tankCradles() + fuelTank() + rungs(2.9f).moved(-0.85f, 0, -tankRadius - 0.1f);
    model.intact.block({-2.5f, 0, -tankRadius}, {2.5f, tankCentre.y + tankRadius, tankRadius});

    // Tilted before it is mirrored, so the two halves lean opposite ways.
    const Shape torn = lying(burstShell(tankRadius)).turned(0, 0, -14).moved(1.9f, 1.35f, 0);
    model.wreck.body = charred(tankCradles()) + torn.mirrored();
    model.wreck.block({-2.2f, 0, -1}, {2.2f, 1, 1});
    return model;
}

ObjectiveModel radioMast() {
    constexpr float top = bays * bayHeight;
    ObjectiveModel model{.heart = {0, 1.2f, 0}, .beacon = {0, top + 1.6f, 0}};
    model.intact.body = pad({2.4f, 2.4f}) + transmitter() + lattice(0, bays) + aerials();
    model.intact.block({-0.8f, 0, -0.8f}, {0.8f, 2 * bayHeight, 0.8f});
    model.intact.block({-0.45f, 2 * bayHeight, -0.45f}, {0.45f, top, 0.45f});

    // Bays 1 to 3 come down by one bay so that they turn about their own foot. The turn goes 14
    // degrees past level, so once the foot is lifted to 1.5 the far end, 4.5 away, hangs at about
    // 0.4.
    const Shape buckled = lattice(1, 4).moved(0, -bayHeight, 0).jittered(0.1f).turned(0, 0, 104);
    model.wreck.body = charred(pad({2.4f, 2.4f}) + lattice(0, 1) + buckled.moved(-0.4f, 1.5f, 0)) +
                       burstShell(0.6f);
    return model;
}

ObjectiveModel ammunitionDump() {
    ObjectiveModel model{.heart = {0, 0.9f, 0}, .beacon = shelterCorner + Vec3{0, 0.2f, 0}};
    const Shape sign = hazardSign(0.5f).moved(shelterCorner + Vec3{0, -1, 0.06f});
    model.intact.body = caseStack(3) + shellRack().moved(0.9f, 0, 1.05f).ringed(2) +
                        shelterPoles(shelterCorner.y) + tarpaulin() + sign.ringed(2);
    model.intact.block({-2.1f, 0, -1.1f}, {2.1f, 1, 1.1f});
    model.intact.block({-0.9f, 1, -0.75f}, {0.9f, 1.55f, 0.75f});

    const Shape strewn = ammunitionCase().jittered(0.12f).turned(20, 35, 12).moved(0, -0.15f, 1.5f);
    model.wreck.body = charred(strewn.ringed(5) + shelterPoles(1.1f)) + burstShell(0.7f);
    return model;
}

}  // namespace content::props
