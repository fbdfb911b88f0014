#pragma once

#include "engine/scene/component.h"

namespace game {

/// A level's air strike. What it does to the enemies is up to the strike object.
class AirStrikeController : public engine::Component {
public:
    static constexpr float coolDown = 2;  ///< Seconds.

    /// Spends one of the player's air strikes and calls it in, unless the last was too recent.
    void ShowAirstrike();

    void onStart() override;

private:
    void EffectEnemies() { start(killEnemies()); }
    engine::Routine killEnemies();

    float lastStrikeTime_ = 0;
};

}  // namespace game
