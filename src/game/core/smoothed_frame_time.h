#pragma once

#include "engine/scene/game_time.h"

namespace game {

/// The length of a frame in seconds of game time, with the jitter taken out. It starts at 0.
class SmoothedFrameTime {
public:
    /// Call once in each frame.
    float update() { return seconds_ += (engine::deltaTime() - seconds_) * 0.1f; }

private:
    float seconds_ = 0;
};

}  // namespace game
