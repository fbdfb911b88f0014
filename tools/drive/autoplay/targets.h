#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace drive {

/// Something that must be shot for the level to be won.
struct Target {
    engine::Object* root;
    /// Where to aim, best first: the first one that shows is taken.
    std::vector<engine::Vec3> spots;
    float radius;  ///< Metres round a spot within which a shot is worth taking.
    bool armoured = false;

    /// The best spot with a clear line from `eye`, if there is one.
    std::optional<engine::Vec3> visibleSpot(engine::Vec3 eye) const;
};

std::vector<Target> livingTargets();

}  // namespace drive
