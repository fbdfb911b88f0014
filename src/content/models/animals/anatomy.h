#pragma once

#include <array>

#include "content/models/posing/posture.h"
#include "engine/mesh/shape.h"

/// One four-legged body plan. An animal stands on the origin and faces along z; lengths are metres.
namespace content::animals {

using engine::Color;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;

/// A cross-section of the trunk.
struct Girth {
    float height;  ///< Of its middle.
    Vec2 size;     ///< Width and depth.
};

struct Coat {
    Color back;
    Color flank;  ///< A band along the side, between back and belly.
    Color belly;
    Color shank;
    Color face;
    Color muzzle;
    float bars = 1;  ///< Shade of every other ring of the trunk: under 1 gives stripes.
};

/// What tells one species from another.
struct Anatomy {
    float length;  ///< From hips to shoulders.
    Girth chest, waist, rump;
    float legWidth;       ///< At the shank.
    bool paws = false;    ///< Otherwise hooves. Those with paws also have fangs.
    Vec3 neck;            ///< From the shoulders to the back of the skull.
    Vec2 throat;          ///< The neck's section at the shoulders.
    Vec3 skull;           ///< Width, depth and length of the head.
    Vec2 muzzle;          ///< Its section at the nose.
    float headPitch = 0;  ///< Degrees that the nose points down.
    Coat coat;

    Shape onHead{};  ///< Horns, ears: from the back of the skull, with z towards the nose.
    Shape onNeck{};  ///< From the shoulders.
    Shape onBack{};  ///< From the ground.
    Shape tail{};    ///< From its root.
};

/// A leg has three bones, thigh, shin and shank, which follow each other in the skeleton.
enum Bone { trunk, neck, head, jaw, tail, firstLeg };

struct Leg {
    bool front;
    float side;  ///< -1 is left.
    int thigh;

    int shin() const { return thigh + 1; }
    int shank() const { return thigh + 2; }
    /// An elbow points back, and a stifle forward.
    Limb limb() const { return {shank(), {0, 0, front ? -1 : 1}}; }
};

inline constexpr std::array legs{Leg{true, -1, firstLeg}, Leg{true, 1, firstLeg + 3},
                                 Leg{false, -1, firstLeg + 6}, Leg{false, 1, firstLeg + 9}};

Skeleton skeletonOf(const Anatomy& body);
/// Where a leg meets the ground at rest.
Vec3 footOf(const Anatomy& body, const Leg& leg);
/// Every face is on its bone.
Shape figureOf(const Anatomy& body);

}  // namespace content::animals
