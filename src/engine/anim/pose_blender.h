#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/ref.h"

namespace engine {

class Object;

/// A track whose bone has been found, so that playing it looks up no names.
struct BoundTrack {
    const Track* track;
    std::size_t bone;
};

/// Sums weighted samples of clips into one local pose for each bone. Weight that no clip takes goes
/// to the pose that the bone had when first bound; a channel that no clip touches is not written.
class PoseBlender {
public:
    /// Leaves out bones that the tree lacks and, if `within` names any, those not under them.
    std::vector<BoundTrack> bind(Object& root, const Clip& clip,
                                 const std::vector<std::string>& within);

    /// A frame is: `mix` and `closeLayer` from the top layer down, then `add`, then `apply`.
    void mix(std::span<const BoundTrack> tracks, float time, float weight);
    void closeLayer();
    void add(std::span<const BoundTrack> tracks, float time, float weight);
    void apply();

private:
    /// One channel's weighted sums: of the open layer, and of the closed ones.
    template <class T>
    struct Sum {
        T layer = T{} * 0.0f;
        T total = T{} * 0.0f;
        float layerWeight = 0;
        float totalWeight = 0;

        void mix(T value, float weight);
        void closeLayer();
        /// Gives the weight that is left to `rest`.
        T& settle(T rest);
    };
    struct Bone {
        Ref<Object> object;
        Pose rest;
        Sum<Vec3> position;
        Sum<Quat> rotation;
        Sum<Vec3> scale;
    };

    std::vector<Bone> bones_;
};

}  // namespace engine
