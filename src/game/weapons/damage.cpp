/*
 * Takes a shot from launch to its effect. onStart() settles the damage, and either a collision or
 * the TimeActive timer leads to Active(), which shows the effect once and may start a staged
 * blast. A collision may also deal direct damage, by separate rules for the player's shots and the
 * enemies'. Types for which directDamage() gives 0 do enemies and animals no direct harm.
 */
#include "game/weapons/damage.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/event_manager.h"
#include "game/economy/weapon_manager_store.h"
#include "game/enemies/animals/animal_part_detector.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/player/current_rig.h"
#include "game/player/player_health.h"
#include "game/weapons/pooled_bullets.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

void Damage::onStart() {
    startTime_ = now();
    // Without a weapon manager the damage set beforehand stands, and neither the event nor
    // ignoreOwner() happens.
    if (!hub().weaponManager) return;
    takeDamageOfType();
    hub().eventManager->BulletFired();
    ignoreOwner();
}

void Damage::takeDamageOfType() {
    using enum BulletType;
    const auto damageOfGun = [](int id) {
        return hub().weaponManager->GetGunModelWithId(id).GetDamageItem().roundedValue();
    };
    // Types that none of these three tests name keep the value DamageForVxCharacter already had.
    if (bulletType == Sniper || bulletType == RPG || bulletType == Gernade)
        DamageForVxCharacter = 100;
    if (bulletType == Pistol || bulletType == MachineGun) DamageForVxCharacter = damageOfGun(1);
    if (bulletType == ShotGun) DamageForVxCharacter = damageOfGun(2);
}

void Damage::onFrame() {
    // The timer is a fuse only with HitedActive unset; otherwise a shot waits for a collision.
    if (!HitedActive && now() >= startTime_ + TimeActive) Active();
}

void Damage::onCollisionEnter(const Collision& collision) {
    Object& struck = collision.collider.object();
    Collider& own = object().require<Collider>();
    own.setEnabled(false);
    // These two go off on any contact, even a harmless one and even with HitedActive unset.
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
    if (isRocket || bulletType == RPG || bulletType == EnemyTankBullet || bulletType == Gernade) {
        return 0;
    }
    return bulletType == None ? untypedDamage : static_cast<float>(DamageForVxCharacter);
}

void Damage::strikeForPlayer(Object& struck) const {
    if (isTarget(struck, enemyTarget)) {
        logInfo(" collision inside");
        auto* enemy = CommonEnemyBehaviour::of(struck);
        if (enemy && directDamage() > 0) enemy->ApplyDamage(directDamage());
        auto* animal = AnimalController::of(struck);
        // Untyped shots do not hurt the animal here, only through a part detector below.
        if (animal && directDamage() > 0 && bulletType != BulletType::None) {
            animal->ApplyDamage(directDamage(), bodyPart::body);
        }
        logInfo(" collision after");
    } else if (isTarget(struck, obstacleTarget)) {
        damageObstacle(struck, isRocket ? 300 : 50);
    }
    const auto* part = struck.get<AnimalPartDetector>();
    if (part && directDamage() > 0) part->ApplyDamage(directDamage());
}

void Damage::strikeForEnemy(Object& struck) const {
    if (struck.tag != tag::player || &struck != currentRig()) return;
    auto& health = struck.require<PlayerHealth>();
    // An enemy's shot of any type but these two takes no health.
    if (bulletType == BulletType::None) health.DamagePlayer(damage, false);
    if (bulletType == BulletType::EnemyTankBullet) health.DamagePlayer(tankShellDamage, false);
}

void Damage::Active() {
    // The fuse and a collision can both arrive here; the first sets the flag and later calls
    // return.
    if (std::exchange(activated_, true)) return;
    object().tag = tag::untagged;
    showEffect();
    if (Explosive) start(ExplosionDamage());
}

Routine Damage::ExplosionDamage() {
    const Blast blast{.radius = ExplosionRadius, .obstacleDamage = 0};
    holdStill(object());
    // Destroying the object has to wait for the blast, which is given this object to work with.
    co_await stagedBlast(object(), blast);
    destroy(object(), 0.1f);
}

}  // namespace game
