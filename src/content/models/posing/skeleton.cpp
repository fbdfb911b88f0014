/*
 * Derives each bone's offset from its parent and builds the matching tree of objects for a skinned
 * mesh. Parents must precede their children in the list, because a child looks its parent up among
 * the objects already made.
 */
#include "content/models/posing/skeleton.h"

#include "engine/render/mesh_renderer.h"

namespace content {

using namespace engine;

Vec3 Skeleton::offset(int bone) const {
    const int parent = bones[bone].parent;
    return parent == noParent ? joint(bone) : joint(bone) - joint(parent);
}

SkinnedMeshRenderer& addSkinnedModel(Object& root, const Skeleton& skeleton, MeshPtr mesh) {
    std::vector<Object*> objects;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        Object& parent = bone.parent == Skeleton::noParent ? root : *objects[bone.parent];
        // The count before the push is this bone's own number.
        objects.push_back(&parent.addChild(bone.name, skeleton.offset(std::ssize(objects))));
    }
    auto& renderer = root.add<SkinnedMeshRenderer>(std::move(mesh));
    renderer.bind(objects);
    return renderer;
}

}  // namespace content
