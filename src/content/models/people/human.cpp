/*
 * Builds the rest pose of the shared figure once, on the first call, and hands out a reference to
 * that one table.
 */
#include "content/models/people/human.h"

namespace content::human {

using namespace engine;

const Skeleton& skeleton() {
    constexpr Vec3 shoulder{0.205f, 1.44f, 0}, elbow{0.205f, 1.15f, 0}, wrist{0.205f, 0.89f, 0};
    constexpr Vec3 hip{0.095f, 0.93f, 0}, knee{0.095f, 0.51f, 0}, ankle{0.095f, 0.09f, 0};
    // Mirrors a joint across x = 0: the right shoulder at 0.205 gives the left one at -0.205.
    constexpr Vec3 left{-1, 1, 1};
    // The order must match `Bone`, which callers use as an index. Positions are measured from the
    // figure's origin, not from the parent.
    static const Skeleton bones{{
        {"Hips", Skeleton::noParent, {0, 0.97f, 0}},
        {"Chest", hips, {0, 1.07f, 0}},
        {"Head", chest, {0, 1.55f, 0.01f}},
        {"LeftArm", chest, shoulder * left},
        {"LeftForearm", leftArm, elbow * left},
        {"LeftHand", leftForearm, wrist * left},
        {"RightArm", chest, shoulder},
        {"RightForearm", rightArm, elbow},
        {"RightHand", rightForearm, wrist},
        {"LeftThigh", hips, hip * left},
        {"LeftShin", leftThigh, knee * left},
        {"LeftFoot", leftShin, ankle * left},
        {"RightThigh", hips, hip},
        {"RightShin", rightThigh, knee},
        {"RightFoot", rightShin, ankle},
        {"Weapon", rightHand, wrist + fist},
        {"Grenade", leftHand, wrist * left + fist},
    }};
    return bones;
}

}  // namespace content::human
