#pragma once

#include "game/weapons/weapon_base.h"

namespace game {

/// Drives a launched shell or bullet straight on, through its rigid body.
class MoverBullet : public WeaponBase {
public:
    int Lifetime = 0;  ///< Seconds, unless `IsPooled`.
    float Speed = 80;  ///< Metres a second.
    float SpeedMax = 80;
    float SpeedMult = 1;  ///< Speed gained each second.
    bool IsPooled = false;

    void onStart() override;
    void onStep() override;
    void onDisable() override;
};

/// Drives a missile, which wavers, homes on its `Target` and goes off at the end of its life.
class MoverMissile : public WeaponBase {
public:
    float Damping = 3;  ///< How quickly it turns to its target, per second.
    float Speed = 80;   ///< 50 of these are a metre a second.
    float SpeedMax = 80;
    float SpeedMult = 1;               ///< Speed gained each second.
    engine::Vec3 Noise{20, 20, 20};    ///< Metres a second, either way, drawn anew in each step.
    float TargetLockDirection = 0.5f;  ///< The least cosine at which it takes or keeps a target.
    int DistanceLock = 70;             ///< Metres.
    int DurationLock = 40;             ///< Frames before a `Seeker` looks for a target.
    bool Seeker = false;
    float LifeTime = 5;  ///< Seconds.
    bool IsPooled = false;

    void onStart() override;
    void onStep() override;
    void onFrame() override;

private:
    void steer();
    void seek();

    float startTime_ = 0;
    int frames_ = 0;
};

}  // namespace game
