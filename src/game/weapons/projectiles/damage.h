#pragma once

#include "game/weapons/projectiles/damage_base.h"

namespace game {

/// A launcher's projectile, which goes off once: on contact, by its timer, or when its mover says.
/// It alerts the enemies as it starts.
class Damage : public DamageBase {
public:
    enum class BulletType {
        Pistol,
        MachineGun,
        Sniper,
        RPG,
        None,
        EnemyTankBullet,
        ShotGun,
        Gernade
    };

    bool HitedActive = true;     ///< False: contacts deal no damage, and the timer sets it off.
    float TimeActive = 0;        ///< Seconds from its start.
    bool isEnemyBullet = false;  ///< A direct hit hurts the player, and never an enemy.
    bool isRocket = false;       ///< Only its blast hurts enemies; it hits obstacles harder.
    BulletType bulletType = BulletType::None;

    void Active();

    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void takeDamageOfType();
    /// What a direct hit does to an enemy or an animal; 0 for none.
    float directDamage() const;
    void strikeForPlayer(engine::Object& struck) const;
    void strikeForEnemy(engine::Object& struck) const;
    engine::Routine ExplosionDamage();

    int DamageForVxCharacter = 20;
    float startTime_ = 0;
    bool activated_ = false;
};

}  // namespace game
