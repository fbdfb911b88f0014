#pragma once

#include "engine/math/rotation.h"

namespace engine {

/// A placement in space: scaled, then turned, then moved. It cannot shear.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    Vec3 toWorld(Vec3 point) const { return position + rotation * (scale * point); }

    /// The inverse of `toWorld`. An axis scaled to nothing gives 0.
    Vec3 toLocal(Vec3 point) const;

    /// `child`, given relative to this pose, as seen from outside.
    Pose operator*(const Pose& child) const {
        return {toWorld(child.position), rotation * child.rotation, scale * child.scale};
    }

    bool operator==(const Pose&) const = default;
};

}  // namespace engine
