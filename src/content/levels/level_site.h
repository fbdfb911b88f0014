#pragma once

#include <string>

#include "engine/nav/path.h"
#include "engine/platform/data_node.h"
#include "engine/scene/object.h"

namespace content {

class Terrain;

/// Turns the places that a level file names into points, markers and paths of the scene.
class LevelSite {
public:
    /// What it makes goes under `holder`, which stands at the origin. Without a `place`, the
    /// ground is level at y = 0.
    LevelSite(engine::Object& holder, std::string place);

    engine::Object& holder() const { return holder_; }
    const std::string& place() const { return place_; }

    /// From `[x, z]`, on the ground, or from `[x, height above the ground, z]`.
    engine::Vec3 point(const engine::DataNode& node) const;
    /// From an entry's "at", and its "turn" in degrees or the point that it "faces".
    engine::Pose pose(const engine::DataNode& entry) const;
    engine::Object& addMarker(std::string name, const engine::Pose& pose) const;
    /// From a list of points, which may follow on from `first`.
    engine::Path& addPath(const engine::DataNode& points,
                          std::vector<engine::Vec3> first = {}) const;

private:
    engine::Object& holder_;
    std::string place_;
    const Terrain* terrain_;
};

}  // namespace content
