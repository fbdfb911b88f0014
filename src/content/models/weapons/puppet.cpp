/*
 * Flattens a design into a list of pieces and works out their local poses for a motion at a phase.
 * Construction adds the view, the frame, the other parts and then the arms, each a forearm
 * followed by its hands. Posing goes in the same order, since a hand is placed from the finished
 * poses of the parts it holds. The indices recorded at construction hold only while that order is
 * kept.
 */
#include "content/models/weapons/puppet.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/error.h"

namespace content::weapons {

using namespace engine;

namespace {

constexpr Vec3 unseen{1e-4f};

/// Two neighbouring keys, and how far a phase is from one to the other.
template <class T>
struct Between {
    T from, to;
    float share;
};

/// `rest` stands in for missing keys at the start and the end.
template <class T>
Between<T> between(const std::vector<T>& keys, T rest, float phase) {
    // Keys must be sorted by phase; one equal to `phase` counts as passed. With a first key at
    // 0.22, phase 0.11 is halfway there from `rest` at 0. After the last key the way leads back to
    // `rest` at 1, and an empty list gives `rest` throughout.
    T from = rest, to = rest;
    from.phase = 0;
    to.phase = 1;
    for (const T& key : keys) {
        if (key.phase > phase) {
            to = key;
            break;
        }
        from = key;
    }
    return {from, to, inverseLerp(from.phase, to.phase, phase)};
}

}  // namespace

Puppet::Puppet(const Design& design) : design_(&design) {
    pieces_.push_back({{view}, -1});
    add({frame, design.body, {}, view});
    for (const Part& each : design.parts) add(each);
    // A design without a muzzle part gets an empty one at its muzzle point, so the name can always
    // be found.
    if (std::ranges::count(design.parts, part::muzzle, &Part::name) == 0) {
        add({part::muzzle, {}, design.muzzle});
    }
    // A path or showing that names an unknown part throws here, at construction. The part of a
    // hold is looked up only when an arm is posed.
    for (const Motion& motion : design.motions) {
        for (const Path& path : motion.paths) pieces_[indexOf(path.part)].animated = true;
        for (const Showing& shown : motion.showings) pieces_[indexOf(shown.part)].animated = true;
    }
    addArm({Side::right, design.right, design.rightElbow, &Motion::right});
    if (design.left) addArm({Side::left, *design.left, design.leftElbow, &Motion::left});
}

// The parent is looked up before the piece is stored, so a design has to list parents ahead of
// their children. Parts directly under the view, other than the frame, count as carried by the
// left arm.
void Puppet::add(Part part) {
    const int parent = indexOf(part.parent);
    const bool loose = part.parent == view && part.name != frame;
    pieces_.push_back({.part = std::move(part), .parent = parent, .onLeftArm = loose});
}

void Puppet::addArm(Arm arm) {
    // Collects each different grasp once, the usual one first, so that holds which differ only in
    // place share one hand mesh.
    arm.grasps = {arm.usual.grasp};
    for (const Motion& motion : design_->motions) {
        for (const Reach& reach : motion.*arm.reaches) {
            const Grasp& grasp = reach.hold.grasp;
            if (std::ranges::count(arm.grasps, grasp) == 0) arm.grasps.push_back(grasp);
        }
    }
    const bool left = arm.side == Side::left;
    const auto addPiece = [&](std::string_view name, Shape shape) {
        // The running count keeps names apart when an arm has several hands.
        const auto unique = fmt::format("{}{}{}", left ? "Left" : "Right", name, pieces_.size());
        pieces_.push_back({{unique, std::move(shape)}, 0, true, left});
    };
    arm.forearm = std::ssize(pieces_);
    addPiece("Forearm", forearm(arm.side));
    for (const Grasp& grasp : arm.grasps) addPiece("Hand", hand(arm.side, grasp));
    arms_.push_back(std::move(arm));
}

int Puppet::indexOf(std::string_view name) const {
    for (int index = 0; index < std::ssize(pieces_); ++index) {
        if (pieces_[index].part.name == name) return index;
    }
    throw Error("a weapon's design has no part \"{}\"", name);
}

std::vector<Pose> Puppet::pose(const Motion& motion, float phase) const {
    std::vector<Pose> poses(pieces_.size());
    // Piece 0 is the view itself and keeps its default pose. The first arm's forearm marks the end
    // of the parts.
    for (int index = 1; index < arms_.front().forearm; ++index) {
        poses[index] = posePart(pieces_[index], motion, phase);
    }
    for (const Arm& arm : arms_) poseArm(arm, motion, phase, poses);
    return poses;
}

Pose Puppet::posePart(const Piece& piece, const Motion& motion, float phase) const {
    const Part& part = piece.part;
    // Relative to the parent's pivot. Several paths may name one part: their moves add up and
    // their turns are applied one after another, which lets a jolt ride on a longer movement. The
    // easing is that of the key being approached.
    Pose pose{part.pivot - pieces_[piece.parent].part.pivot};
    if (part.name == frame) pose.rotation = euler(design_->carry);
    for (const Path& path : motion.paths) {
        if (path.part != part.name) continue;
        const auto [from, to, share] = between(path.keys, Key{}, phase);
        const float way = eased(to.ease, share);
        pose.position += lerp(from.move, to.move, way);
        pose.rotation = euler(lerp(from.turn, to.turn, way)) * pose.rotation;
    }
    bool seen = !part.hidden;
    for (const Showing& shown : motion.showings) {
        if (shown.part == part.name) seen = phase >= shown.from && phase <= shown.to;
    }
    if (!seen) pose.scale = unseen;
    return pose;
}

Pose Puppet::inView(const Hold& hold, const std::vector<Pose>& poses) const {
    int index = indexOf(hold.part);
    Pose pose{hold.at - pieces_[index].part.pivot, euler(hold.turn)};
    // Climbs from the held part to the view, which needs the poses of all its ancestors. Scale is
    // left out, so a hold on a hidden part keeps its true distance.
    for (; index > 0; index = pieces_[index].parent) {
        pose = Pose{poses[index].position, poses[index].rotation} * pose;
    }
    return pose;
}

void Puppet::poseArm(const Arm& arm, const Motion& motion, float phase,
                     std::vector<Pose>& poses) const {
    const auto [from, to, share] = between(motion.*arm.reaches, Reach{0, arm.usual}, phase);
    const float way = eased(Ease::inOutSine, share);
    // Both holds are brought into the view at the current phase before blending, so a hand passing
    // between two moving parts follows both.
    const Pose start = inView(from.hold, poses), end = inView(to.hold, poses);
    const Pose hand{lerp(start.position, end.position, way),
                    slerp(start.rotation, end.rotation, way)};
    // Hand meshes cannot blend, so the shape switches halfway.
    const Grasp& grasp = (way < 0.5f ? from : to).hold.grasp;

    const Vec3 joint = hand.toWorld(wrist(arm.side, grasp));
    // Points the forearm's z from the wrist to the elbow, the direction in which its mesh is
    // built.
    poses[arm.forearm] = {joint, lookRotation(arm.elbow - joint)};
    for (int index = 0; index < std::ssize(arm.grasps); ++index) {
        Pose& pose = poses[arm.forearm + 1 + index] = hand;
        if (arm.grasps[index] != grasp) pose.scale = unseen;
    }
}

}  // namespace content::weapons
