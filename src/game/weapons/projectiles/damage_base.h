#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/template.h"
#include "game/core/tags.h"

namespace game {

/// What the damage components of all physical projectiles share.
class DamageBase : public engine::Component, public engine::ContactListener {
public:
    engine::Template Effect;            ///< Shown for 2 s where it goes off. May be empty.
    engine::Ref<engine::Object> Owner;  ///< Who fired it; it passes through his collider.
    float damage = 20;                  ///< Of a direct hit.
    /// The tags of an enemy, the player and an explosive obstacle. A missing one matches nothing.
    std::vector<std::string> TargetTag{tag::enemy};
    bool Explosive = false;
    float ExplosionRadius = 1;    ///< Metres.
    float ExplosionForce = 1000;  ///< Newtons. Only a grenade's blast reads it.

protected:
    enum TargetKind { enemyTarget, playerTarget, obstacleTarget };

    static constexpr float untypedDamage = 5;       ///< To an enemy, from a bullet of no type.
    static constexpr float tankShellDamage = 0.3f;  ///< To the player.
    static constexpr float bulletOnObstacle = 50;
    static constexpr float rocketOnObstacle = 300;

    bool isTarget(const engine::Object& struck, TargetKind kind) const;
    /// Particles, and other projectiles of its own tag.
    bool isHarmless(const engine::Object& struck) const;
    /// A direct hit on what is tagged as an enemy, whichever of the two it is. 0 spares that kind.
    static void strikeHull(engine::Object& struck, float toEnemy, float toAnimal);
    void ignoreOwner();
    void showEffect() const;
};

}  // namespace game
