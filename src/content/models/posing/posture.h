#pragma once

#include <functional>

#include "content/models/posing/skeleton.h"
#include "engine/anim/clip.h"

namespace content {

/// Two bones with a hinge between them, known by the hand or foot at their end.
struct Limb {
    int end;
    engine::Vec3 bend;  ///< Where the knee or elbow points in the rest pose.
};

/// A skeleton being posed. Everything is given in the model's space; pose parents first.
class Posture {
public:
    /// Starts at rest. The skeleton must outlive it.
    explicit Posture(const Skeleton& skeleton);

    engine::Pose pose(int bone) const;
    const std::vector<engine::Pose>& localPoses() const { return local_; }

    void turn(int bone, engine::Quat rotation);
    void place(int bone, engine::Vec3 position, engine::Quat rotation);
    /// Shrinks the bone, and what it carries, to nothing.
    void hide(int bone);
    /// Bends the limb so that its end is at `target`, or as near as it reaches, with the knee or
    /// elbow pointing towards `bend`.
    void reach(const Limb& limb, engine::Vec3 target, engine::Vec3 bend);

private:
    engine::Pose parentPose(int bone) const;

    const Skeleton* skeleton_;
    std::vector<engine::Pose> local_;
};

/// Fills `clip` with a track for each bone. `postureAt` takes the share of the clip played, 0..1.
engine::ClipPtr bakePostures(const Skeleton& skeleton, engine::Clip clip,
                             const std::function<Posture(float phase)>& postureAt);

}  // namespace content
