#pragma once

#include "engine/scene/component.h"

namespace game {

/// On an explosion's effect: a moment later it damages the obstacles around it, so that a row of
/// drums goes up one after another.
class Shockwave : public engine::Component {
public:
    float radius = 5;  ///< Metres.
    float damage = 150;
    float delay = 0.2f;  ///< Seconds.

    void onStart() override { callAfter("spread", delay, &Shockwave::spread); }

private:
    void spread();
};

/// Lets weapons break a `Breakable` above it: its object passes for an obstacle, and hands what it
/// takes upwards as "Damage".
class WeakSpot : public engine::Component {
public:
    WeakSpot() { handle("setDamage", &WeakSpot::pass); }

    void onCreate() override;

private:
    void pass(float damage);
};

}  // namespace game
