#pragma once

#include "game/weapons/projectiles/damage_base.h"

namespace game {

/// A pooled bullet, of the player or of an enemy. It acts on its first contact, and goes back to
/// the pool then or after 4 s.
class Damage_Tps : public DamageBase {
public:
    enum class BulletType {
        Pistol,
        MachineGun,
        Sniper,
        RPG,
        None,
        EnemyTankBullet,
        ShotGun,
        Gernade,
        tps_Pistol,
        tps_ak47,
        tps_machineGun,
    };

    bool HitedActive = true;     ///< False: contacts deal no damage.
    bool isEnemyBullet = false;  ///< It hurts only the player, and never explodes.
    bool isDecalsNeeded = true;  ///< Contacts leave hit effects.
    bool isPooling = true;       ///< False: it is destroyed instead of returned.
    BulletType bulletType = BulletType::None;

    void Active();
    void resendToPool();

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void showHit(const engine::Collision& collision) const;
    static void ApplyEffect(const engine::Collision& collision);
    /// What a direct hit does to an enemy's hull; 0 for none.
    float directDamage() const;
    void strikeForPlayer(engine::Object& struck) const;
    void strikeForEnemy(engine::Object& struck) const;
    engine::Routine ExplosionDamage();

    static constexpr float DamageForVxCharacter = 20;  ///< To an animal, outside its parts.
    static constexpr float objectiveDamage = 100;

    bool collided_ = false;
};

}  // namespace game
