/*
 * Turns a Design in millimetres into a Rig in metres. The Puppet supplies the pieces and their
 * poses; skin() merges the pieces into one mesh, and bake() samples each motion into a clip. A
 * piece's index is its bone number in the mesh, the bone list and the poses alike, so the order of
 * pieces() must be kept throughout.
 */
#include "content/models/weapons/rig.h"

#include <algorithm>

#include "content/models/weapons/puppet.h"
#include "engine/mesh/darkening.h"

namespace content::weapons {

using namespace engine;

namespace {

constexpr float keysPerSecond = 30;
constexpr int leastKeys = 12;

Pose inMetres(Pose pose) {
    pose.position *= millimetre;
    return pose;
}

MeshPtr skin(const std::vector<Puppet::Piece>& pieces) {
    Shape whole;
    for (int bone = 0; bone < std::ssize(pieces); ++bone) {
        const Shape& shape = pieces[bone].part.shape;
        if (shape.empty()) continue;
        // Each piece is darkened by itself before merging, so a moving part leaves no fixed shade
        // on its neighbours.
        whole +=
            darkened(shape.scaled(millimetre), {.reach = 0.02f, .strength = 0.3f}).onBone(bone);
    }
    Mesh mesh = *whole.mesh();
    for (Vertex& vertex : mesh.vertices) {
        const Puppet::Piece& piece = pieces[vertex.bone];
        const float away = distance(vertex.position / millimetre, piece.part.pivot);
        // Vertices beyond the stretch length go to the parent bone. A triangle with corners on
        // both sides of that limit then lengthens as the part moves.
        if (piece.part.stretch && away > *piece.part.stretch) vertex.bone = piece.parent;
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

void addKey(Track& track, float time, const Pose& pose) {
    track.position.push_back({time, pose.position * millimetre});
    track.rotation.push_back({time, pose.rotation});
    // Parts appear and vanish at once.
    if (!track.scale.empty() && track.scale.back().value == pose.scale) return;
    // Repeats the old scale just before the change, so that it is not blended across the whole
    // step: a change at 0.5 s holds the old value until 0.49995 s.
    if (!track.scale.empty()) track.scale.push_back({time * 0.9999f, track.scale.back().value});
    track.scale.push_back({time, pose.scale});
}

ClipPtr bake(const Puppet& puppet, const Motion& motion) {
    const std::vector<Puppet::Piece>& pieces = puppet.pieces();
    // A clip of 0.2 s would get 6 steps and is raised to 12; one of 2 s gets 60. The loop includes
    // both ends, so that makes 61 keys.
    const int steps = std::max(leastKeys, roundToInt(motion.seconds * keysPerSecond));
    std::vector<Track> tracks(pieces.size());
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / steps;
        const std::vector<Pose> poses = puppet.pose(motion, phase);
        for (std::size_t bone = 0; bone < poses.size(); ++bone) {
            addKey(tracks[bone], phase * motion.seconds, poses[bone]);
        }
    }

    Clip clip{motion.name, motion.seconds, motion.wrap};
    for (std::size_t bone = 0; bone < pieces.size(); ++bone) {
        if (!pieces[bone].animated || (motion.leavesLeftArm && pieces[bone].onLeftArm)) continue;
        tracks[bone].bone = pieces[bone].part.name;
        clip.tracks.push_back(std::move(tracks[bone]));
    }
    return finishClip(std::move(clip));
}

}  // namespace

Rig buildRig(const Design& design) {
    const Puppet puppet(design);
    Rig rig{.mesh = skin(puppet.pieces())};
    const std::vector<Pose> rest = puppet.pose({}, 0);
    for (const Puppet::Piece& piece : puppet.pieces()) {
        rig.bones.push_back({piece.part.name, piece.parent, piece.part.pivot * millimetre,
                             inMetres(rest[rig.bones.size()])});
    }
    for (const Motion& motion : design.motions) rig.clips.push_back(bake(puppet, motion));
    return rig;
}

}  // namespace content::weapons
