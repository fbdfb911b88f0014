#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace game {

/// Something that shots and blasts can break, and that may then blow up. Weapons know it by the
/// tag "ExplosiveObstacles", on the object that has its colliders.
class ObstacleExplosion : public engine::Component {
public:
    float health = 100;
    float ExplosionRadius = 15;  ///< Metres.
    bool Explosive = false;      ///< Its blast hurts enemies, and nothing else.
    /// Shown for 3 s where it breaks. Without one it breaks in silence.
    engine::Template particleEffect;

    /// Raised with the amount of each hit that it takes, the last too.
    engine::Signal<float> damaged;

    ObstacleExplosion() { handle("setDamage", &ObstacleExplosion::setDamage); }

    void setDamage(float val);
    /// Breaks it.
    void ShowEffect();

private:
    engine::Routine blowUp();

    bool destroyed = false;
};

}  // namespace game
