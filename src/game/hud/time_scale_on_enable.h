#pragma once

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace game {

/// Stops the game at its next step, for as long as its object is active.
class TimeScaleOnEnable : public engine::Component {
public:
    void onStep() override { engine::gameTime().setScale(0); }
};

}  // namespace game
