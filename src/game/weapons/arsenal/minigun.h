#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// It fires only while its barrels are up to speed. The trigger spins them, and so does aiming.
class minigun final : public Firearm {
public:
    engine::Ref<engine::Object> barrels;
    engine::Vec3 barrelrotatedirection;  ///< Degrees a second, for each unit of barrel speed.
    engine::Ref<engine::AudioSource> servoAudioSource;
    engine::AudioClip servosound;

    minigun();

private:
    void prepare() override;
    void operate() override;
    void interrupt() override;
    bool handsFree() const override { return !busy(); }
    void soundServo();

    float wantedspeed = 0;  ///< Of the barrels now, which tend to `barrelsrotatespeed`.
    float barrelsrotatespeed = 0;
    float wantedpitch = 0;  ///< Of the servo now, which tends to `pitchspeed`.
    float pitchspeed = 0;
};

}  // namespace game
