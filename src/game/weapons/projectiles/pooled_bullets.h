#pragma once

#include "engine/scene/component.h"

namespace game {

/// A bullet that is carried along through its transform.
class StraightFlight : public engine::Component {
public:
    float speed = 0.8f;     ///< Metres a second.
    engine::Vec3 finalPos;  ///< Unless zero, it flies to this point instead of straight on.

    /// It passes through the player, unless it is on the enemies' projectile layer.
    void onCreate() override;

protected:
    void fly();
};

/// Flies for 3 s, and goes back to the pool.
class Bullet_FPsTps : public StraightFlight {
public:
    void onEnable() override;
    void onFrame() override;

private:
    float startTime_ = 0;
};

/// Flies for 2 s of real time, and is destroyed. An aid for trying templates out.
class TestBulletMover : public StraightFlight {
public:
    void onStart() override;
    void onFrame() override;

private:
    float startTime_ = 0;
};

/// A harmless tracer, which stops at the first surface that it crosses.
class Bullet_TpsFps : public engine::Component {
public:
    int speed = 500;  ///< Metres a second.
    float life = 3;   ///< Seconds until it goes back to the pool, stopped or not.

    void resendToPool();

    void onEnable() override;
    void onStart() override { takeAim(); }
    void onFrame() override;

private:
    void takeAim();

    engine::Vec3 velocity_;
    bool hasHit_ = false;
};

}  // namespace game
