#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/tags.h"

namespace game {

/// What a launcher shares with the movers of its projectiles.
class WeaponBase : public engine::Component {
public:
    engine::Ref<engine::Object> Owner;
    engine::Ref<engine::Object> Target;              ///< What a homing missile steers at.
    std::vector<std::string> TargetTag{tag::enemy};  ///< What it may lock on to.
    bool RigidbodyProjectile = false;  ///< The projectile is pushed once, and left to physics.
    engine::Vec3 TorqueSpeedAxis;      ///< Degrees a second that a volley gives `TorqueObject`.
    engine::Ref<engine::Object> TorqueObject;

protected:
    /// The cosine between its forward axis and the way to `other`.
    float cosineTo(const engine::Object& other) const;
    /// The objects with a `TargetTag` within `range` metres and a cone of that cosine: tag by tag,
    /// and each tag's farthest first, so that the last is the one to lock on to.
    std::vector<engine::Object*> targetsAhead(float leastCosine, float range) const;
};

}  // namespace game
