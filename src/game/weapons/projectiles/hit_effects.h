#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Hands a pooled hit effect back when its time is up.
class HitEffectPooling : public engine::Component {
public:
    float lifeTime = 0.5f;  ///< Seconds from when it was last enabled.

    void Deactivate();

    void onEnable() override;
    void onDisable() override;
};

/// Plays a spawned hit effect, and destroys it after half a second.
class HitParticlePooling : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void onEnable() override;
};

/// Shows an effect of the named pool on `struck`, its y axis along `normal`, if the pool has one.
void showPooledEffect(std::string_view pool, engine::Object& struck, engine::Vec3 point,
                      engine::Vec3 normal);

}  // namespace game
