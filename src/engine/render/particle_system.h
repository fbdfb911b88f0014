#pragma once

#include "engine/render/effect_source.h"
#include "engine/render/particle_style.h"
#include "engine/scene/component.h"

namespace engine {

/// For components beside a colliding particle system.
class ParticleListener {
public:
    /// Once a frame for each object that particles struck.
    virtual void OnParticleCollision(Object& other) = 0;

protected:
    ~ParticleListener() = default;
};

/// Smoke, sparks and flames, on game time. Disabling it clears its particles.
class ParticleSystem : public Component, public EffectSource {
public:
    ParticleStyle style;
    bool playOnEnable = true;

    explicit ParticleSystem(ParticleStyle look = {}) : style(std::move(look)) {}

    /// These three include the systems below this one.
    void play();
    /// Stops emitting; particles in the air live on.
    void stop();
    /// Still playing, or with particles in the air.
    bool isAlive() const;

    void emit(int count);
    std::size_t particleCount() const { return particles_.size(); }

    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;
    void addEffects(EffectBatch& batch) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 0;
        float roll = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void restart();
    void emitDue(float seconds);
    void advance(float seconds);
    /// The frame in which the particles' positions are kept.
    Pose space() const;

    std::vector<Particle> particles_;
    float played_ = 0;  ///< Seconds since `play`.
    float owed_ = 0;    ///< The part of a particle that the rate has earned so far.
    bool playing_ = false;
    bool burstDue_ = false;
};

}  // namespace engine
