#include "content/levels/rides.h"

#include <algorithm>

#include "content/levels/cues.h"
#include "content/templates/rigs/rigs.h"
#include "game/level/level_organiser.h"
#include "game/player/current_rig.h"
#include "game/player/ride_driver.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Each corner becomes a bend that begins up to 6 m before it.
std::vector<Vec3> rounded(const std::vector<Vec3>& corners) {
    std::vector<Vec3> points{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 corner = corners[i];
        const auto towards = [&](Vec3 other) {
            return corner + clampLength((other - corner) / 2.0f, 6);
        };
        for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            points.push_back(lerp(lerp(towards(corners[i - 1]), corner, share),
                                  lerp(corner, towards(corners[i + 1]), share), share));
        }
    }
    points.push_back(corners.back());
    return points;
}

/// A closed ring, clockwise so that a door on the right looks inwards, from its side nearest
/// `from`.
std::vector<Vec3> ring(Vec3 centre, float radius, Vec3 from) {
    constexpr int sides = 72;
    const Vec3 spoke = lookRotation(flattened(from - centre)) * axis::forward * radius;
    std::vector<Vec3> points;
    for (int i = 0; i <= sides; ++i) {
        points.push_back(
            centre + aroundAxis(axis::up, 360.0f / sides * static_cast<float>(i % sides)) * spoke);
    }
    return points;
}

/// Where the ride of the locations so far leaves off.
Vec3 endOfRide(const std::vector<SingleLocationWaveMeta>& locations) {
    for (auto location = locations.rbegin(); location != locations.rend(); ++location) {
        const Path* path = location->playerLevelMeta.GetPathOnIndex(0);
        if (path) return path->waypoints.back();
    }
    return locations.front().playerLevelMeta.GetStartPositionOnIndex(0)->localPosition();
}

std::vector<Vec3> readWay(const DataNode& location, const LevelSite& site, Vec3 from, Vec3 lift) {
    if (const DataNode circuit = location["circuit"]; circuit.exists()) {
        if (location.has("path")) circuit.fail("a location has a path or a circuit, not both");
        circuit.allowOnly({"around", "radius"});
        return ring(site.point(circuit["around"]) + lift, circuit["radius"].numberIn(10, 200),
                    from);
    }
    std::vector<Vec3> corners{from};
    for (const DataNode& point : location["path"].items())
        corners.push_back(site.point(point) + lift);
    if (corners.size() < 2) location["path"].fail("a path needs a point");
    return rounded(corners);
}

}  // namespace

void readRide(const DataNode& location, const LevelSite& site, LevelOrganiser& level) {
    if (!location.has("path") && !location.has("circuit")) return;
    std::vector<SingleLocationWaveMeta>& locations = level.locationWavesMeta.locationsMeta;
    // The cut scene, read before, would lose its path to the ride.
    if (!locations.back().playerLevelMeta.path.empty())
        location["cutScene"].fail("a location with a ride cannot have one");
    const Vec3 lift = axis::up * rigHeight(level.controllerId);
    Path& path = site.holder().addChild("Ride").add<Path>(
        readWay(location, site, endOfRide(locations), lift));
    locations.back().playerLevelMeta.path = {path};

    // The organiser itself hands over the first one, as it places the rig.
    const int number = static_cast<int>(locations.size());
    if (number == 1) return;
    whenEntered(level, number, [&path] { currentRig()->require<RideDriver>().goOnTo(path); });
}

}  // namespace content
