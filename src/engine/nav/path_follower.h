#pragma once

#include "engine/nav/path.h"
#include "engine/physics/mover.h"
#include "engine/scene/signal.h"

namespace engine {

/// Carries its object from where it stands to a path's first waypoint, and on through the rest.
/// It moves only while it is running, and only while it moves does it turn its object, upright.
class PathFollower : public Component, public Mover {
public:
    Ref<Path> path;
    float speed = 2;     ///< Metres a second; may change on the way.
    float turnRate = 6;  ///< How quickly it comes to face its way, per second; 0 never turns.
    bool keepToGround = false;  ///< Walks on the scenery, whatever the waypoints' heights.
    bool moveOnStart = false;   ///< Calls `startMove` at its own start, unless that was done.

    /// Raised with each waypoint's index as it is reached, and after the last one's, with the
    /// waypoint count. The object is sent the message "reachedAtPoint" with the same `int`.
    Signal<int> reached;

    void onStart() override;
    void onFrame() override;

    /// Heads for the first waypoint. Without a path it stays where it is.
    void startMove();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Ends the journey: only `startMove` begins another.
    void stop() { underWay_ = false; }

    bool isMoving() const { return underWay_ && !paused_ && running() && path; }

private:
    /// Goes at most `reach` metres towards the next waypoint, and returns how many are left over.
    float advance(float reach);
    void report(int point);

    int next_ = 0;
    bool underWay_ = false;
    bool paused_ = false;
};

}  // namespace engine
