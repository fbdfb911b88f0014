#include "content/levels/level_site.h"

#include "content/places/place.h"

namespace content {

using namespace engine;

LevelSite::LevelSite(Object& holder, std::string place)
    : holder_(holder),
      place_(std::move(place)),
      terrain_(place_.empty() ? nullptr : &terrainOf(place_)) {}

Vec3 LevelSite::point(const DataNode& node) const {
    Vec3 point =
        node.items().size() == 2 ? Vec3{node[0].number(), 0, node[1].number()} : node.vec3();
    if (terrain_) point.y += terrain_->heightAt({point.x, point.z});
    return point;
}

Pose LevelSite::pose(const DataNode& entry) const {
    const Vec3 at = point(entry["at"]);
    if (entry.has("faces")) return {at, lookRotation(flattened(point(entry["faces"]) - at))};
    return {at, euler(0, entry["turn"].numberOr(0), 0)};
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
