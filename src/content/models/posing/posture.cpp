/*
 * Poses a skeleton bone by bone and bakes the results into clips. Callers speak in the model's
 * space, while the class stores each bone relative to its parent and converts by walking up the
 * chain. Turning a parent therefore carries its children along, which is why parents must be posed
 * first.
 */
#include "content/models/posing/posture.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace engine;

Posture::Posture(const Skeleton& skeleton) : skeleton_(&skeleton) {
    for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) {
        local_.push_back({skeleton.offset(bone)});
    }
}

Pose Posture::parentPose(int bone) const {
    const int parent = skeleton_->bones[bone].parent;
    return parent == Skeleton::noParent ? Pose{} : pose(parent);
}

Pose Posture::pose(int bone) const {
    // Worked out anew on each call, so it reflects every change made so far.
    return parentPose(bone) * local_[bone];
}

void Posture::turn(int bone, Quat rotation) {
    local_[bone].rotation = inverted(parentPose(bone).rotation) * rotation;
}

void Posture::place(int bone, Vec3 position, Quat rotation) {
    local_[bone].position = parentPose(bone).toLocal(position);
    turn(bone, rotation);
}

void Posture::hide(int bone) {
    // Tiny but not zero, as a scale of zero could not be inverted.
    local_[bone].scale = Vec3{1e-3f};
}

void Posture::reach(const Limb& limb, Vec3 target, Vec3 bend) {
    const int lower = skeleton_->bones[limb.end].parent;
    const int upper = skeleton_->bones[lower].parent;
    const Vec3 upperAtRest = skeleton_->offset(lower);
    const Vec3 lowerAtRest = skeleton_->offset(limb.end);
    const float a = length(upperAtRest);
    const float b = length(lowerAtRest);

    const Vec3 root = pose(upper).position;
    const Vec3 along = normalized(target - root);
    // Keeps the triangle solvable: too far a target leaves the limb almost straight, too near a
    // one folds it, and the root below stays real.
    const float span = std::clamp(distance(root, target), std::abs(a - b) + 1e-3f, a + b - 1e-4f);
    const Vec3 hinge = normalized(cross(along, bend));
    // The law of cosines gives how far along the line the joint lies. With both bones 0.4 long and
    // a span of 0.64, it is 0.32 along and 0.24 out towards `bend`.
    const float advance = (a * a - b * b + span * span) / (2 * span);
    const Vec3 middle =
        along * advance + cross(hinge, along) * std::sqrt(a * a - advance * advance);

    const Vec3 hingeAtRest = cross(upperAtRest + lowerAtRest, limb.bend);
    // Matches the hinge as well as the direction, so the bone does not twist about its length.
    const auto swing = [&](Vec3 atRest, Vec3 direction) {
        return lookRotation(direction, hinge) * inverted(lookRotation(atRest, hingeAtRest));
    };
    turn(upper, swing(upperAtRest, middle));
    turn(lower, swing(lowerAtRest, along * span - middle));
}

ClipPtr bakePostures(const Skeleton& skeleton, Clip clip,
                     const std::function<Posture(float phase)>& postureAt) {
    std::vector<std::string> names;
    for (const Skeleton::Bone& bone : skeleton.bones) names.push_back(bone.name);
    // Read before `clip` is moved from. It must not be zero, since times are divided by it.
    const float length = clip.length;
    return bakeClip(std::move(clip), names,
                    [&](float time) { return postureAt(time / length).localPoses(); });
}

}  // namespace content
