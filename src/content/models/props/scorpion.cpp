/*
 * Builds a jointed scorpion: a skeleton, one shape for each bone, the joined mesh and five baked
 * clips. The order of Bone, skeleton() and parts() must agree, because mesh() hands out bones by
 * counting and the postures turn them by the enum's numbers. The clips get their postures from
 * bearing(), to which walking() adds the legs. skeleton() and clips() are made on first use and
 * kept, while parts() and mesh() build anew at each call.
 */
#include "content/models/props/scorpion.h"

#include <fmt/core.h>

#include "content/models/palette.h"
#include "content/models/posing/gait.h"
#include "content/models/posing/posture.h"
#include "engine/mesh/darkening.h"
#include "engine/mesh/solids.h"

namespace content::scorpion {

using namespace engine;

namespace {

enum Bone { trunk, tail, sting, rightClaw, leftClaw, firstLeg };
constexpr int legCount = 8;  // In pairs from the front, the right one first.

constexpr Color shell = palette::darkWood;
constexpr Color joint = palette::rust;
constexpr Vec3 tailRoot{0, 0.6f, -0.75f};
constexpr Vec3 tailBend{0, 1.45f, -1.15f};
constexpr Vec3 shoulder{0.25f, 0.5f, 0.6f};

float sideOf(int leg) {
    return leg % 2 ? -1.0f : 1.0f;
}

Vec3 hipOf(int leg) {
    const int pair = leg / 2;
    return {0.33f * sideOf(leg), 0.5f, 0.4f - 0.27f * pair};
}

/// Plump segments along a line, with narrow joints between them.
Shape segments(const Polyline& line, float fromRadius, float toRadius) {
    Shape limb;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // The share stops short of 1, so toRadius itself is not reached: three points give shares
        // of 0 and 0.5, and 0.17 to 0.14 becomes 0.17 and 0.155. A line of fewer than two points
        // gives an empty limb.
        const float r = lerp(fromRadius, toRadius, static_cast<float>(i) / (line.size() - 1));
        const Polyline span{line[i], lerp(line[i], line[i + 1], 0.6f), line[i + 1]};
        limb += taperedTube(span, {0.7f * r, r, 0.65f * r}, 5).painted(i % 2 ? joint : shell);
    }
    return limb;
}

Shape trunkShape() {
    const Shape body = loftAlongZ({{tailRoot, {0.3f, 0.24f}},
                                   {{0, 0.55f, -0.3f}, {0.8f, 0.4f}},
                                   {{0, 0.52f, 0.35f}, {0.75f, 0.36f}},
                                   {{0, 0.48f, 0.8f}, {0.4f, 0.2f}}});
    const Shape plate = taperedBox({0.7f, 0.12f, 0.24f}, {0.35f, 0.18f}).turned(10, 0, 0);
    return body.painted(joint) +
           plate.moved(0, 0.74f, -0.42f).repeated(4, {0, -0.01f, 0.25f}).painted(shell) +
           sphere(0.045f, 5).moved(0.1f, 0.61f, 0.7f).mirrored().painted(palette::enemyRed);
}

Shape stingShape() {
    constexpr Vec3 bulb{0, 1.78f, -0.35f};
    return segments({tailBend, {0, 1.75f, -0.88f}, bulb}, 0.13f, 0.1f) +
           sphere(0.15f, 6).moved(bulb).painted(palette::dangerOrange) +
           taperedRod(bulb, bulb + Vec3{0, -0.22f, 0.4f}, 0.07f, 0.005f, 4).painted(palette::soot);
}

Shape clawShape() {
    constexpr Vec3 wrist{0.6f, 0.52f, 1.2f};
    const Shape finger = taperedTube({{0.07f, 0, 0.25f}, {0.14f, 0, 0.5f}, {0.03f, 0, 0.72f}},
                                     {0.09f, 0.06f, 0.01f}, 4);
    const Shape pincer = ellipsoid({0.19f, 0.13f, 0.24f}, 6).moved(0, 0, 0.15f).painted(shell) +
                         finger.mirrored().painted(palette::dangerOrange);
    return segments({shoulder, {0.78f, 0.58f, 0.8f}, wrist}, 0.1f, 0.09f) +
           pincer.turned(0, -18, 0).moved(wrist);
}

// Made for the +x side with the hip at the origin. The fan comes before the flip, so that left
// legs mirror right ones, and the move comes last. The foot, 0.5 below a hip at 0.5, meets the
// ground.
Shape legShape(int leg) {
    const int pair = leg / 2;
    return segments({{}, {0.45f, 0.28f, 0}, {0.75f, -0.05f, 0}, {0.85f, -0.5f, 0}}, 0.065f, 0.03f)
        .turned(0, 22.0f * pair - 25, 0)
        .scaled({sideOf(leg), 1, 1})
        .moved(hipOf(leg));
}

/// All in degrees: the tail's curl forwards, the claws' lift, and the trunk's rearing up.
Posture bearing(float curl, float claws, float rear = 0) {
    Posture posture(skeleton());
    posture.turn(trunk, euler(-rear, 0, 0));
    posture.turn(tail, euler(curl, 0, 0));
    // The tail carries the sting, so the turns add up: a curl of 10 tips the sting 10 + 12 = 22
    // degrees from the trunk.
    posture.turn(sting, euler(1.2f * curl, 0, 0));
    posture.turn(rightClaw, euler(-claws, claws / 2, 0));
    posture.turn(leftClaw, euler(-claws, -claws / 2, 0));
    return posture;
}

// A foot 0.85 from its hip swings through 28 degrees, about 0.41 m, in half a cycle. walkSpeed
// asks for 1.2 * 0.33 = 0.4, so changing the swing, the clip's length or the speed alone makes the
// feet slide.
Posture walking(float phase) {
    Posture posture = bearing(4 * wave(phase), 6);
    for (int leg = 0; leg < legCount; ++leg) {
        // Legs 0, 3, 4 and 7 get an even beat and the other four an odd one, which sets the two
        // groups half a cycle apart.
        const int beat = leg / 2 + leg % 2;  // Neighbours step in turn.
        const float own = phase + 0.5f * beat;
        // A quarter cycle ahead of the swing, so a foot is up while it goes forward and down while
        // it pushes back.
        const float lift = 14 * std::max(0.0f, wave(own + 0.25f));
        posture.turn(firstLeg + leg, euler(0, -14 * wave(own) * sideOf(leg), lift * sideOf(leg)));
    }
    return posture;
}

Posture attacking(float phase) {
    // At phase 0.375 woundUp is 1 and struck 0: tail back 20, claws up 30. At 0.5 they have
    // changed places and the curl is 62. The clip lasts twice stingsAt, so that is the moment of
    // the sting; move these steps and stingsAt together. Both are 0 at either end, which closes
    // the loop.
    const float woundUp = smoothStep(0, 0.35f, phase) - smoothStep(0.4f, 0.5f, phase);
    const float struck = smoothStep(0.4f, 0.5f, phase) - smoothStep(0.6f, 1, phase);
    return bearing(62 * struck - 20 * woundUp, 30 * woundUp, 8 * woundUp - 8 * struck);
}

ClipPtr bake(Clip clip, const std::function<Posture(float)>& postureAt) {
    return bakePostures(skeleton(), std::move(clip), postureAt);
}

}  // namespace

const Skeleton& skeleton() {
    static const Skeleton made = [] {
        Skeleton bones{{{"Trunk", Skeleton::noParent, {0, 0.5f, 0}},
                        {"Tail", trunk, tailRoot},
                        {"Sting", tail, tailBend},
                        {"RightClaw", trunk, shoulder},
                        {"LeftClaw", trunk, shoulder * Vec3{-1, 1, 1}}}};
        for (int leg = 0; leg < legCount; ++leg) {
            bones.bones.push_back({fmt::format("Leg{}", leg), trunk, hipOf(leg)});
        }
        return bones;
    }();
    return made;
}

std::vector<Shape> parts() {
    std::vector<Shape> shapes{trunkShape(),
                              segments({tailRoot, {0, 0.95f, -1.12f}, tailBend}, 0.17f, 0.14f),
                              stingShape(), clawShape(), clawShape().reflected()};
    for (int leg = 0; leg < legCount; ++leg) shapes.push_back(legShape(leg));
    return shapes;
}

MeshPtr mesh() {
    Shape whole;
    int bone = 0;
    for (const Shape& part : parts()) whole += part.onBone(bone++);
    return darkened(whole).mesh();
}

const Clips& clips() {
    static const Clips made{
        .rest = bake({"Rest", 2, Wrap::loop}, [](float t) { return bearing(5 * wave(t), 0); }),
        .threaten = bake({"Threaten", 1.2f, Wrap::loop},
                         [](float t) { return bearing(10, 22 + 8 * wave(t), 6); }),
        .walk = bake({"Walk", 0.66f, Wrap::loop}, walking),
        .attack = bake({"Attack", 2 * stingsAt, Wrap::loop}, attacking),
        .flinch =
            bake({"Flinch", 0.35f}, [](float t) { return bearing(-15, 25, 16 * wave(t / 2)); }),
    };
    return made;
}

}  // namespace content::scorpion
