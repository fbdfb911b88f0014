#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {
class Object;
class SkinnedMeshRenderer;
}  // namespace engine

namespace content {

/// The joints of a figure as it was modelled. Every bone rests unturned, so its axes are the
/// model's. A bone's place in the list is its number for `Shape::onBone`.
struct Skeleton {
    static constexpr int noParent = -1;

    struct Bone {
        std::string name;
        int parent;          ///< Comes earlier in the list.
        engine::Vec3 joint;  ///< In the model's space.
    };
    std::vector<Bone> bones;

    engine::Vec3 joint(int bone) const { return bones[bone].joint; }
    /// The joint as seen from its parent's.
    engine::Vec3 offset(int bone) const;
};

/// Adds an object for each bone below `root`, and a renderer that draws `mesh` on them.
engine::SkinnedMeshRenderer& addSkinnedModel(engine::Object& root, const Skeleton& skeleton,
                                             engine::MeshPtr mesh);

}  // namespace content
