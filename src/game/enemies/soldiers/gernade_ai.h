#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// A soldier's grenade. It is tossed straight up and drawn towards its target, which makes an arc
/// of any length, and hurts only the player. The message "Damage" sets it off at once.
class GernadeAI : public engine::Component {
public:
    float lifeTime = 3;       ///< Seconds from the throw to the blast.
    float range = 5;          ///< Metres.
    engine::Template effect;  ///< Shown for 2 s. May be empty.
    float damage = 3;

    GernadeAI() { handle("Damage", &GernadeAI::Damage); }

    /// It comes down a metre short of `t` on the world's z axis.
    void setTarget(engine::Vec3 t) { target = t - engine::axis::forward; }

    void onStart() override;
    void onFrame() override;

private:
    void Damage();

    engine::Vec3 target;
    bool destroyed = false;
};

}  // namespace game
