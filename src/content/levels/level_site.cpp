/*
 * Resolves the coordinates of a level file against the terrain of its place, and hangs the markers
 * and paths under the holder. Poses and paths both go through point(), so one rule for heights
 * holds for both.
 */
#include "content/levels/level_site.h"

#include "content/places/layout_values.h"
#include "content/places/place.h"

namespace content {

using namespace engine;

// The terrain is looked up from place_, so place_ has to stay declared before terrain_ in the
// class.
LevelSite::LevelSite(Object& holder, std::string place)
    : holder_(holder),
      place_(std::move(place)),
      terrain_(place_.empty() ? nullptr : &terrainOf(place_)) {}

Vec3 LevelSite::point(const DataNode& node) const {
    const std::size_t count = node.items().size();
    if (count != 2 && count != 3) node.fail("expected [x, z] or [x, y, z]");
    // The last number is z in both forms: [3, 5] is x 3 and z 5, and [3, 2, 5] is the same spot 2
    // m above the ground.
    Vec3 point{readCoordinate(node[0]), count == 3 ? readCoordinate(node[1]) : 0,
               readCoordinate(node[count - 1])};
    if (terrain_) point.y += terrain_->heightAt({point.x, point.z});
    return point;
}

Pose LevelSite::pose(const DataNode& entry) const {
    const Vec3 at = point(entry["at"]);
    if (entry.has("faces")) return {at, lookRotation(flattened(point(entry["faces"]) - at))};
    return {at, euler(0, readTurn(entry["turn"]), 0)};
}

Object& LevelSite::addMarker(std::string name, const Pose& pose) const {
    return holder_.addChild(std::move(name), pose.position, pose.rotation);
}

Path& LevelSite::addPath(const DataNode& points, std::vector<Vec3> first) const {
    if (points.items().empty()) points.fail("a path needs a point");
    for (const DataNode& node : points.items()) first.push_back(point(node));
    return holder_.addChild("Path").add<Path>(std::move(first));
}

}  // namespace content
