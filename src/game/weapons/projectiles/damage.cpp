/*
 * Runs a projectile from its start to its blast. The start fixes the damage by bullet type and
 * alerts the enemies; after that a contact, the timer or an outside call leads to Active, which
 * lets only the first one through. A contact also deals a direct hit, to the side that
 * isEnemyBullet selects. The blast runs as a routine, which destroys the object once it is over.
 */
#include "game/weapons/projectiles/damage.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/event_manager.h"
#include "game/economy/weapon_manager_store.h"
#include "game/enemies/animals/animal_part_detector.h"
#include "game/player/player_health.h"
#include "game/weapons/hits.h"
#include "game/weapons/projectiles/projectile_body.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

void Damage::onStart() {
    startTime_ = now();
    if (!hub().weaponManager) return;
    takeDamageOfType();
    hub().eventManager->BulletFired();
    ignoreOwner();
}

// Types None and EnemyTankBullet match no branch and keep the default of 20, which directDamage
// does not use for them.
void Damage::takeDamageOfType() {
    using enum BulletType;
    const auto damageOfGun = [](int id) {
        return hub().weaponManager->GetGunModelWithId(id).GetDamageItem().roundedValue();
    };
    if (bulletType == Sniper || bulletType == RPG || bulletType == Gernade) {
        DamageForVxCharacter = 100;
    } else if (bulletType == Pistol || bulletType == MachineGun) {
        DamageForVxCharacter = damageOfGun(1);
    } else if (bulletType == ShotGun) {
        DamageForVxCharacter = damageOfGun(2);
    }
}

void Damage::onFrame() {
    // This stays true in later frames while the object lingers for its blast; Active ignores the
    // repeats.
    if (!HitedActive && now() >= startTime_ + TimeActive) Active();
}

void Damage::onCollisionEnter(const Collision& collision) {
    Object& struck = collision.collider.object();
    Collider& own = object().require<Collider>();
    // Switched off before any damage is dealt, so that the same flight does not go on to strike
    // further objects.
    own.setEnabled(false);
    // These two go off on contact even when HitedActive is false.
    if (bulletType == BulletType::RPG || bulletType == BulletType::Gernade) {
        logInfo("oncollided");
        Active();
    }
    if (!HitedActive || isHarmless(struck)) return;

    if (bulletType == BulletType::Gernade && struck.tag == tag::player) return own.setEnabled(true);
    if (isEnemyBullet) {
        strikeForEnemy(struck);
    } else {
        strikeForPlayer(struck);
    }
    Active();
}

float Damage::directDamage() const {
    using enum BulletType;
    // What explodes leaves the harm to its blast. isRocket overrides the type: a rocket of type
    // Sniper gives 0 here, not 100.
    if (isRocket || bulletType == RPG || bulletType == EnemyTankBullet || bulletType == Gernade) {
        return 0;
    }
    return bulletType == None ? untypedDamage : static_cast<float>(DamageForVxCharacter);
}

void Damage::strikeForPlayer(Object& struck) const {
    const float amount = directDamage();
    if (isTarget(struck, enemyTarget)) {
        logInfo(" collision inside");
        // A bullet of no type deals 5 to an enemy's hull and 0 to an animal's; a typed one deals
        // the same amount to either.
        strikeHull(struck, amount, bulletType == BulletType::None ? 0 : amount);
        logInfo(" collision after");
    } else if (isTarget(struck, obstacleTarget)) {
        damageObstacle(struck, isRocket ? rocketOnObstacle : bulletOnObstacle);
    }
    // Asked whatever the tag was, so an animal's part can be hurt even if it matches neither
    // target tag.
    const auto* part = struck.get<AnimalPartDetector>();
    if (part && amount > 0) part->ApplyDamage(amount);
}

void Damage::strikeForEnemy(Object& struck) const {
    PlayerHealth* health = playerStruck(struck);
    if (!health) return;
    // Only these two types hurt the player directly, and a tank shell takes 0.3 whatever `damage`
    // holds.
    if (bulletType == BulletType::None) health->DamagePlayer(damage, false);
    if (bulletType == BulletType::EnemyTankBullet) health->DamagePlayer(tankShellDamage, false);
}

void Damage::Active() {
    // Tests and marks in one step, so contact, timer and mover may all call this and still cause a
    // single blast.
    if (std::exchange(activated_, true)) return;
    object().tag = tag::untagged;
    showEffect();
    if (Explosive) start(ExplosionDamage());
}

Routine Damage::ExplosionDamage() {
    const Blast blast{.radius = ExplosionRadius, .obstacleDamage = 0};
    // Must precede the wait: the object has to outlast its blast, and would otherwise fly on in
    // plain sight.
    holdStill(object());
    co_await stagedBlast(object(), blast);
    destroy(object(), 0.1f);
}

}  // namespace game
