#pragma once

#include "content/models/posing/skeleton.h"

/// The jointed figure that every person shares: 1.8 m tall, feet at the origin, facing z.
namespace content::human {

enum Bone {
    hips,
    chest,
    head,
    leftArm,
    leftForearm,
    leftHand,
    rightArm,
    rightForearm,
    rightHand,
    leftThigh,
    leftShin,
    leftFoot,
    rightThigh,
    rightShin,
    rightFoot,
    weapon,   ///< In the right fist, with z along the barrel.
    grenade,  ///< In the left fist.
};

/// The middle of a closed hand, from its wrist. Fingers rest pointing down, thumbs forward.
inline constexpr engine::Vec3 fist{0, -0.06f, 0};
/// The middle of the skull, from the head's joint.
inline constexpr engine::Vec3 skull{0, 0.13f, 0.01f};

const Skeleton& skeleton();

}  // namespace content::human
