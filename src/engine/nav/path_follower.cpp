/*
 * Moves an object from waypoint to waypoint, spending each frame's distance in `advance` until it
 * is used up. Listeners told of a point may restart the path or destroy the object, so the state
 * is settled before each point is reported and read afresh afterwards.
 */
#include "engine/nav/path_follower.h"

#include <cmath>

#include "engine/nav/ground.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine {

void PathFollower::onStart() {
    if (moveOnStart && !underWay_) {
        // `startMove` clears a pause, so one set beforehand is put back.
        const bool paused = paused_;
        startMove();
        paused_ = paused;
    }
}

void PathFollower::startMove() {
    next_ = 0;
    paused_ = false;
    underWay_ = path && path->waypointCount() > 0;
}

void PathFollower::onFrame() {
    float reach = speed * deltaTime();
    // A listener may restart the path at every point, so a frame passes each at most once.
    for (int passed = 0; reach > 0 && isMoving() && passed < path->waypointCount(); ++passed) {
        reach = advance(reach);
    }
}

float PathFollower::advance(float reach) {
    const int count = path->waypointCount();
    next_ = std::min(next_, count - 1);
    Vec3 way = path->waypoint(next_) - position();
    if (keepToGround) way = flattened(way);

    const Vec3 stride = clampLength(way, reach);
    object().setPosition(keepToGround ? onGround(position() + stride) : position() + stride);
    if (turnRate > 0 && normalized(flattened(way)) != Vec3{}) {
        // Stride over speed is the time this stride takes, so the turn does not depend on the
        // frame rate.
        const float share = 1 - std::exp(-turnRate * length(stride) / speed);
        object().setRotation(slerp(rotation(), lookRotation(flattened(way)), share));
    }
    if (length(way) > reach) return 0;

    const int point = next_++;
    underWay_ = next_ < count;
    report(point);
    // One past the last index marks the end: three points send 0, 1, 2 and 3. A restart by the
    // listener resets `next_` and so prevents it.
    if (next_ == count && alive()) report(count);
    return reach - length(way);
}

void PathFollower::report(int point) {
    reached(point);
    if (alive()) object().send("reachedAtPoint", point);
}

}  // namespace engine
