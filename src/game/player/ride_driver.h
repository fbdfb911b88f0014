#pragma once

#include <deque>

#include "game/player/player_movement_animation_controller.h"

namespace game {

/// The driver or pilot of a rig that rides. He waits while the level is not being played, pulls
/// away and up gently, and goes round and round a path that ends where it began.
class RideDriver : public engine::Component {
public:
    engine::Ref<PlayerMovementAnimationController> rail;
    float cruise = 3;        ///< Metres a second.
    float acceleration = 2;  ///< Metres a second, each second.

    RideDriver() { handle("reachedAtPoint", &RideDriver::reachedAtPoint); }

    /// Hurries to the start of `path`: from a circuit as soon as nothing stands between, or else
    /// by the rest of his way.
    void goOnTo(engine::Path& path);

    void onFrame() override;

private:
    void reachedAtPoint(int point);
    void takeNextPath();
    bool isOnCircuit() const;
    bool hasClearWayTo(const engine::Path& path) const;
    float wantedSpeed() const;

    std::deque<engine::Ref<engine::Path>> ahead_;
    bool joining_ = false;  ///< He has not reached the first waypoint of a later path.
};

}  // namespace game
