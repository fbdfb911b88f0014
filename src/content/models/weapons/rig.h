#pragma once

#include "content/models/weapons/design.h"

namespace content::weapons {

/// A design made ready to draw and play: one skinned mesh, its bones and its clips, in metres.
struct Rig {
    struct Bone {
        std::string name;
        int parent;               ///< The first bone has none.
        engine::Vec3 modelledAt;  ///< Its origin in the mesh.
        engine::Pose rest;        ///< Local.
    };

    std::vector<Bone> bones;
    engine::MeshPtr mesh;
    std::vector<engine::ClipPtr> clips;
};

/// A part that is named but not there is an `Error`.
Rig buildRig(const Design& design);

}  // namespace content::weapons
