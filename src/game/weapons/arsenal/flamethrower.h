#pragma once

#include "engine/render/particle_system.h"
#include "game/weapons/firearm.h"

namespace game {

/// Burns for as long as its trigger is held. Its flames do the damage.
class flamethrower final : public Firearm {
public:
    static constexpr float fuelPerSecond = 5;

    engine::Ref<engine::Object> flames;  ///< Has the particle systems, at it or below it.
    engine::Ref<engine::Object> flamelight;

    flamethrower();

private:
    void prepare() override;
    void operate() override;
    void interrupt() override;
    void setBurning(bool burning);
    void burn();

    bool burning_ = false;
    float burnt_ = 0;  ///< The part of a unit of fuel that has gone already.
};

/// Beside a particle system whose flames collide: they send "Damage" to what they strike.
class flamedamage final : public engine::Component, public engine::ParticleListener {
public:
    void OnParticleCollision(engine::Object& other) override { other.sendUpwards("Damage", 5.0f); }
};

}  // namespace game
