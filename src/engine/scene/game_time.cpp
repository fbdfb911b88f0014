/*
 * Advances the clocks once a frame and hands out the fixed steps that game time owes.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

namespace engine {

void GameTime::beginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = std::clamp(realSeconds, 0.0f, longestFrame);
    delta_ = suspended_ ? 0 : realDelta_ * scale_;
    realNow_ += realDelta_;
    now_ += delta_;
}

bool GameTime::nextStep() {
    constexpr double roundingSlack = 1e-6;
    // From zero, 0.05 seconds give steps at 0.02 and 0.04; the rest carries over.
    stepping_ = stepTime_ + stepLength <= now_ + roundingSlack;
    if (stepping_) stepTime_ += stepLength;
    return stepping_;
}

}  // namespace engine
