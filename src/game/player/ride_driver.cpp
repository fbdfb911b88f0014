/*
 * Runs a rig along a queue of paths and sets its speed each frame. goOnTo adds a path, which is
 * taken at once if the follower is idle, from a circuit when the way is clear, or else at the end
 * of the current path.
 */
#include "game/player/ride_driver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

namespace {
constexpr float hurry = 2.5f;  // Times the cruising speed.
constexpr float crawl = 0.4f;  // Metres a second, or the last inch would take for ever.
}  // namespace

void RideDriver::goOnTo(Path& path) {
    ahead_.emplace_back(path);
    if (!rail->hMove->isMoving()) takeNextPath();
}

void RideDriver::takeNextPath() {
    rail->setPath(ahead_.front().get());
    ahead_.pop_front();
    joining_ = true;
}

void RideDriver::reachedAtPoint(int point) {
    // Cleared first, since takeNextPath below sets it again.
    joining_ = false;
    // With 5 waypoints, only a report of 5 means that the path is finished.
    if (point < rail->hMove->path->waypointCount()) return;
    if (!ahead_.empty()) return takeNextPath();
    if (isOnCircuit()) rail->StartPathMove();
}

void RideDriver::onFrame() {
    if (!ahead_.empty() && isOnCircuit() && hasClearWayTo(*ahead_.front())) takeNextPath();
    float& speed = rail->hMove->speed;
    speed = moveTowards(speed, wantedSpeed(), acceleration * deltaTime());
}

float RideDriver::wantedSpeed() const {
    const GameSceneController* level = hub().gameSceneController.get();
    if (!level || !level->isPlaying() || !rail->hMove->isMoving()) return 0;
    if (joining_ || !ahead_.empty()) return hurry * cruise;
    if (isOnCircuit()) return cruise;

    const Path& path = *rail->hMove->path;
    const float left = distance(position(), path.waypoint(path.waypointCount() - 1));
    // Slows towards the last waypoint: 2 m away gives 0.4 + 2 = 2.4 m/s, while 8 m away would give
    // 4.4 and is held to a cruise of 3.
    return std::min(cruise, crawl + std::sqrt(acceleration * left));
}

bool RideDriver::isOnCircuit() const {
    const std::vector<Vec3>& points = rail->hMove->path->waypoints;
    return points.size() > 2 && points.front() == points.back();
}

bool RideDriver::hasClearWayTo(const Path& path) const {
    const Vec3 way = path.waypoint(0) - position();
    // Flattened, so that the five parallel rays spread out level however steep the way is.
    const Vec3 side = cross(axis::up, normalized(flattened(way)));
    // Metres to each side, out to the tips of a rotor.
    return std::ranges::none_of(std::array{-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}, [&](float offset) {
        return physics().raycastScenery(position() + side * offset, way, length(way)).has_value();
    });
}

}  // namespace game
