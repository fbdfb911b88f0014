#pragma once

#include <optional>
#include <vector>

#include "engine/physics/mover.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the navigation mesh to a destination. Without a mesh it stands still.
/// Disabling it clears its path and lifts a `stop`.
class NavAgent : public Component, public Mover {
public:
    float speed = 3.5f;          ///< Metres a second.
    float acceleration = 8;      ///< Metres a second, each second.
    float angularSpeed = 240;    ///< Degrees a second.
    bool updateRotation = true;  ///< Whether it turns its object to face its way.

    void onFrame() override;
    void onDisable() override;

    /// Heads for the reachable point nearest to `point`. Cheap enough to call every frame.
    void setDestination(Vec3 point);
    void resetPath();
    /// Halts, keeping its path for `resume`.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }

    /// From `setDestination` until it arrives.
    bool hasPath() const { return destination_.has_value(); }
    Vec3 velocity() const { return velocity_; }

private:
    void planRoute();
    float remainingDistance() const;
    void walk(float metres);

    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_;  ///< Still ahead, the next one last. Empty until planned.
    Vec3 leftAt_;                ///< Where it last put its object; anywhere else, it plans anew.
    Vec3 velocity_;
    float pace_ = 0;
    bool stopped_ = false;
};

}  // namespace engine
