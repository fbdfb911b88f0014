#pragma once

#include "game/weapons/projectiles/damage_base.h"

namespace game {

/// A lobbed grenade, which goes off 1 s after it first lands, or else after 7 s. Its mesh belongs
/// on a child, since the object that holds it is destroyed as the blast begins.
class DamageGernade : public DamageBase {
public:
    enum class BulletType { Gernade, tps_machineGun, None };

    BulletType bulletType = BulletType::None;

    void Active();

    void onEnable() override { collided_ = false; }
    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine ExplosionDamage();

    bool collided_ = false;
};

}  // namespace game
