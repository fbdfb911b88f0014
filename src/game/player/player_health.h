#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

/// On each rig's root: what bullets and blasts look for. It passes their damage on to the level,
/// whose health is the one that counts.
class PlayerHealth : public engine::Component {
public:
    enum class PlayerType { character = 0, tank = 1 };

    float health = 100;                            ///< Its own tally.
    engine::Ref<engine::Animator> playerAnimator;  ///< May be null.
    PlayerType selectedType = PlayerType::character;

    PlayerHealth() { handle("resetPlayerHealth", &PlayerHealth::resetPlayerHealth); }

    /// A tank's shot does a character 3 points, whatever its strength.
    void DamagePlayer(float damagValue, bool via_tank);
    /// Leaves the tally as it is.
    void DamagePlayer1(float decreasingAmount);
    /// These two change only the tally.
    void Damage(int damaghValue, bool /*last_Lion*/) { health -= static_cast<float>(damaghValue); }
    void resetPlayerHealth() { health = 200; }
};

}  // namespace game
