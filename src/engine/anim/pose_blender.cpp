/*
 * Blends clip samples into local poses, one set of running sums for each bone and channel. Binding
 * turns track names into indices into bones_, which only grows, so the indices stay good. Within a
 * frame, mix fills the open layer, closeLayer folds it into the total with whatever weight the
 * layers above left over, and add puts changes on top. Finally apply fills up with the rest pose,
 * writes the result and clears the sums for the next frame.
 */
#include "engine/anim/pose_blender.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// A rotation has two quaternions, and only those on the same side may be summed.
Quat alignedWith(Quat sum, Quat value) {
    // q and -q are the same rotation, but summed they would cancel out. Against a sum that is
    // still zero the dot is 0, and the value is kept as it is.
    return dot(sum, value) < 0 ? -value : value;
}
Vec3 alignedWith(Vec3, Vec3 value) {
    return value;
}

}  // namespace

template <class T>
void PoseBlender::Sum<T>::mix(T value, float weight) {
    layer += alignedWith(layer, value) * weight;
    layerWeight += weight;
}

template <class T>
void PoseBlender::Sum<T>::closeLayer() {
    if (layerWeight <= 0) return;
    // A layer whose weights exceed 1 is scaled down to 1, then gets what is left. If the layers
    // above took 0.75, a layer of weight 2 has a share of 0.25 / 2 = 0.125 and adds 0.25, which
    // fills the total to 1.
    const float share = (1 - totalWeight) / std::max(1.0f, layerWeight);
    total += alignedWith(total, layer) * share;
    totalWeight += layerWeight * share;
    // Not reset to T{}, because a default Quat is the identity and would count as a sample.
    layer *= 0.0f;
    layerWeight = 0;
}

// May be called again in the same frame: the total weight is then 1, so rest is added with weight
// 0.
template <class T>
T& PoseBlender::Sum<T>::settle(T rest) {
    total += alignedWith(total, rest) * (1 - totalWeight);
    totalWeight = 1;
    return total;
}

// The result points into clip.tracks, so the clip must outlive it. A bone that an earlier clip has
// bound keeps its first rest pose.
std::vector<BoundTrack> PoseBlender::bind(Object& root, const Clip& clip,
                                          const std::vector<std::string>& within) {
    std::vector<BoundTrack> bound;
    for (const Track& track : clip.tracks) {
        Object* object = track.bone.empty() ? &root : root.findChild(track.bone);
        if (!object) continue;
        const auto contains = [&](const std::string& top) {
            return object->isWithin(root.child(top));
        };
        if (!within.empty() && std::ranges::none_of(within, contains)) continue;

        const auto known = std::ranges::find(bones_, Ref<Object>(object), &Bone::object);
        // For a new bone this is the size of bones_, the very index that the push_back below gives
        // it.
        bound.push_back({&track, static_cast<std::size_t>(known - bones_.begin())});
        if (known == bones_.end()) bones_.push_back({object, object->localPose()});
    }
    return bound;
}

void PoseBlender::mix(std::span<const BoundTrack> tracks, float time, float weight) {
    for (const auto& [track, index] : tracks) {
        Bone& bone = bones_[index];
        if (!track->position.empty()) bone.position.mix(sample(track->position, time), weight);
        if (!track->rotation.empty()) bone.rotation.mix(sample(track->rotation, time), weight);
        if (!track->scale.empty()) bone.scale.mix(sample(track->scale, time), weight);
    }
}

void PoseBlender::closeLayer() {
    for (Bone& bone : bones_) {
        bone.position.closeLayer();
        bone.rotation.closeLayer();
        bone.scale.closeLayer();
    }
}

// Adds the change since a clip's first key, so a clip standing at that key adds nothing. Settling
// first means that the change lands on a full pose, and that a layer closed afterwards would get
// no weight.
void PoseBlender::add(std::span<const BoundTrack> tracks, float time, float weight) {
    const auto change = [&](const std::vector<Keyframe<Vec3>>& keys) {
        return (sample(keys, time) - keys.front().value) * weight;
    };
    for (const auto& [track, index] : tracks) {
        Bone& bone = bones_[index];
        if (!track->position.empty()) {
            bone.position.settle(bone.rest.position) += change(track->position);
        }
        if (!track->rotation.empty()) {
            const Quat turn =
                inverted(track->rotation.front().value) * sample(track->rotation, time);
            bone.rotation.settle(bone.rest.rotation) *= engine::lerp(Quat{}, turn, weight);
        }
        if (!track->scale.empty()) bone.scale.settle(bone.rest.scale) += change(track->scale);
    }
}

void PoseBlender::apply() {
    for (Bone& bone : bones_) {
        const bool moved = bone.position.totalWeight > 0;
        const bool turned = bone.rotation.totalWeight > 0;
        const bool scaled = bone.scale.totalWeight > 0;
        if (!moved && !turned && !scaled) continue;
        if (Object* object = bone.object.get()) {
            // Starts from the current pose, so that channels without weight keep their values.
            Pose pose = object->localPose();
            if (moved) pose.position = bone.position.settle(bone.rest.position);
            // A weighted sum of unit quaternions is in general shorter than 1.
            if (turned) pose.rotation = normalize(bone.rotation.settle(bone.rest.rotation));
            if (scaled) pose.scale = bone.scale.settle(bone.rest.scale);
            object->setLocalPose(pose);
        }
        bone.position = bone.scale = {};
        bone.rotation = {};
    }
}

}  // namespace engine
