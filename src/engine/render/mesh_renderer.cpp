/*
 * Records where each bone stands relative to the renderer's object, replacing the former bones.
 * The count is checked first, so a failure leaves those untouched.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/platform/error.h"

namespace engine {

void SkinnedMeshRenderer::bind(const std::vector<Object*>& objects) {
    if (objects.size() > maxBones) {
        throw Error("{} has {} bones, but at most {} can be drawn", object().path(), objects.size(),
                    maxBones);
    }
    const Pose& own = object().worldPose();
    bones.clear();
    for (Object* bone : objects) {
        const Pose& pose = bone->worldPose();
        // Dividing the scales makes the pose relative: 3 under an owner scaled by 2 gives 1.5.
        bones.push_back({bone,
                         {own.toLocal(pose.position), inverted(own.rotation) * pose.rotation,
                          pose.scale / own.scale}});
    }
}

}  // namespace engine
