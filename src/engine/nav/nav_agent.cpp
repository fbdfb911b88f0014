/*
 * Follows a route over the scene's navigation mesh, a little each frame. Setting a destination
 * only stores it and clears the corners; the next moving frame plans, picks a pace, walks, and
 * turns towards the motion that resulted. When no distance is left, on arrival or because no route
 * was found, the destination is dropped.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/ground.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Metres by which its destination or the agent itself may be shifted before it plans anew.
constexpr float planTolerance = 0.25f;
constexpr float arrivalTolerance = 0.01f;

}  // namespace

void NavAgent::setDestination(Vec3 point) {
    // Measured from the stored point, so a target creeping 0.1 m a call still causes a new plan at
    // the third call.
    if (destination_ && distance(*destination_, point) < planTolerance) return;
    destination_ = point;
    corners_.clear();
}

void NavAgent::resetPath() {
    destination_.reset();
    corners_.clear();
}

void NavAgent::onDisable() {
    resetPath();
    stopped_ = false;
    pace_ = 0;
    velocity_ = {};
}

void NavAgent::onFrame() {
    // The velocity below is divided by the frame's time.
    if (deltaTime() == 0) return;
    const bool going = destination_ && !stopped_;
    if (going && (corners_.empty() || distance(position(), leftAt_) > planTolerance)) planRoute();
    const float remaining = going ? remainingDistance() : 0;
    if (remaining < arrivalTolerance) {
        if (going) resetPath();
        pace_ = 0;
        velocity_ = {};
        return;
    }

    // The highest pace that can still be shed in the distance left: with an acceleration of 8 and
    // 1 m to go it is 4 m/s.
    const float brakingPace = std::sqrt(2 * acceleration * remaining);
    pace_ = std::min(moveTowards(pace_, speed, acceleration * deltaTime()), brakingPace);
    const Vec3 before = position();
    walk(std::min(pace_ * deltaTime(), remaining));
    velocity_ = (position() - before) / deltaTime();

    if (const Vec3 heading = normalized(flattened(velocity_));
        updateRotation && heading != Vec3{}) {
        object().setRotation(
            rotateTowards(rotation(), lookRotation(heading), angularSpeed * deltaTime()));
    }
}

void NavAgent::planRoute() {
    NavMesh* mesh = navMesh();
    corners_ = mesh ? mesh->findRoute(position(), *destination_) : std::vector<Vec3>{};
    // Reversed so that `walk` can drop each corner it passes with a cheap `pop_back`.
    std::ranges::reverse(corners_);
}

float NavAgent::remainingDistance() const {
    float total = 0;
    Vec3 from = position();
    for (auto corner = corners_.rbegin(); corner != corners_.rend(); ++corner) {
        total += length(flattened(*corner - from));
        from = *corner;
    }
    return total;
}

void NavAgent::walk(float metres) {
    Vec3 feet = position();
    while (!corners_.empty()) {
        const Vec3 way = corners_.back() - feet;
        const float across = length(flattened(way));
        if (across > metres) {
            feet += way * (metres / across);
            break;
        }
        metres -= across;
        feet = corners_.back();
        corners_.pop_back();
    }
    if (corners_.empty()) resetPath();
    // Stored after grounding, or the height correction itself could count as a shift and cause a
    // new plan.
    leftAt_ = onGround(feet);
    object().setPosition(leftAt_);
}

}  // namespace engine
