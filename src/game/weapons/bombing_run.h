#pragma once

#include "engine/scene/object.h"

namespace game {

class CommonEnemyBehaviour;

/// Falls on its mark, following it if it moves, and hurts that enemy alone.
class AerialBomb : public engine::Component {
public:
    static constexpr float fallTime = 0.8f;  ///< Seconds.

    float damage = 500;
    engine::Template explosion;
    engine::Ref<CommonEnemyBehaviour> mark;  ///< May be null.
    engine::Vec3 impact;                     ///< Where it comes down.

    void onStart() override { release_ = position(); }
    void onFrame() override;

private:
    engine::Vec3 release_;
    float age_ = 0;
};

/// The air strike's strike object. At each "Strike", jets come in over the player's shoulder and
/// drop a line of bombs: one on every living enemy, and more between them if those are few.
class BombingRun : public engine::Component {
public:
    static constexpr float jetSpeed = 70;  ///< Metres a second.

    engine::Template flight;  ///< Flies along its z axis.
    engine::Template bomb;    ///< Has an `AerialBomb`.

    BombingRun() { handle("Strike", &BombingRun::strike); }

private:
    void strike() { start(fly()); }
    engine::Routine fly();
};

}  // namespace game
