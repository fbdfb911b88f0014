/*
 * Takes a bullet through one flight and back to its pool. Enabling it resets the contact guard and
 * sets the 4 s return; the first contact then leads to a blast, or to a direct hit on the victims
 * of its side. resendToPool ends the flight, and the disabling that follows clears the timer and
 * the motion. Since the object is reused, whatever a flight changes must be undone in onEnable or
 * onDisable.
 */
#include "game/weapons/projectiles/damage_tps.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/object_pool.h"
#include "game/enemies/animals/animal_part_detector.h"
#include "game/enemies/part_detector.h"
#include "game/player/player_health.h"
#include "game/weapons/hits.h"
#include "game/weapons/projectiles/hit_effects.h"
#include "game/weapons/projectiles/projectile_body.h"
#include "game/weapons/staged_blast.h"
#include "game/world/special_task_object.h"

namespace game {

using namespace engine;

void Damage_Tps::onEnable() {
    collided_ = false;
    callAfter("resendToPool", 4, &Damage_Tps::resendToPool);
    // ExplosionDamage hides the mesh, so a reused bullet has to be shown again.
    if (auto* mesh = object().get<MeshRenderer>()) mesh->setEnabled(true);
}

void Damage_Tps::onStart() {
    ignoreOwner();
}

void Damage_Tps::onDisable() {
    // Without this, the timer of a flight that ended early could cut the next one short.
    cancelCalls("resendToPool");
    clearMotion(object());
    if (!isPooling) destroy(object());
}

void Damage_Tps::resendToPool() {
    if (!isPooling) return destroyNow(object());
    returnToPool(object());
}

void Damage_Tps::onCollisionEnter(const Collision& collision) {
    // Set before anything is checked, so even a harmless first contact uses up the flight.
    if (std::exchange(collided_, true)) return;
    Object& struck = collision.collider.object();
    // An explosive bullet skips the decals, HitedActive and the direct hit, and leaves the damage
    // to its blast.
    if (!isEnemyBullet && Explosive) {
        if (struck.tag != tag::player) Active();
        return;
    }
    if (isDecalsNeeded) showHit(collision);
    // Such a bullet is not returned here; its 4 s call does that.
    if (!HitedActive) return;
    if (isHarmless(struck)) return resendToPool();

    if (isEnemyBullet) {
        strikeForEnemy(struck);
        return resendToPool();
    }
    strikeForPlayer(struck);
    Active();
}

void Damage_Tps::showHit(const Collision& collision) const {
    Object& struck = collision.collider.object();
    const bool isAlive = struck.get<PartDetector>() || struck.get<AnimalPartDetector>() ||
                         isTarget(struck, enemyTarget);
    // The tag outweighs the parts: an enemy's part tagged as metal gets the metal decal and
    // Effect, not the enemy's hit effect.
    if (isAlive && struck.tag != tag::player && struck.tag != tag::metal) {
        return showPooledEffect(poolName::enemyHitEffect, struck, collision.point,
                                collision.normal);
    }
    ApplyEffect(collision);
    showEffect();
}

void Damage_Tps::ApplyEffect(const Collision& collision) {
    Object& struck = collision.collider.object();
    // Ground gets no pooled effect, though showHit still shows Effect there.
    if (struck.tag == tag::ground) return;
    showPooledEffect(struck.tag == tag::enemy ? poolName::enemyHitEffect : poolName::metalDecal,
                     struck, collision.point, collision.normal);
}

float Damage_Tps::directDamage() const {
    using enum BulletType;
    if (bulletType == RPG || bulletType == EnemyTankBullet || bulletType == Gernade) return 0;
    return bulletType == None ? untypedDamage : damage;
}

// The first match takes the whole hit, so the order decides the amount. With the default damage, a
// bullet of no type deals 20 to an animal's part, even one tagged as an enemy, but 5 to an enemy's
// hull.
void Damage_Tps::strikeForPlayer(Object& struck) const {
    if (const auto* animalPart = struck.get<AnimalPartDetector>()) {
        animalPart->ApplyDamage(damage);
    } else if (isTarget(struck, enemyTarget)) {
        // An animal's hull takes a fixed 20, but nothing from a bullet of no type or from one
        // whose direct damage is 0.
        const bool hurtsAnimals = directDamage() > 0 && bulletType != BulletType::None;
        strikeHull(struck, directDamage(), hurtsAnimals ? DamageForVxCharacter : 0);
    } else if (auto* part = struck.get<PartDetector>()) {
        part->ApplyDamage(damage);
    } else if (auto* objective = struck.getInParents<SpecialTaskObject>()) {
        objective->ApplyDamage(objectiveDamage);
    } else {
        // damageObstacle checks the tag itself, so any other object reaches this point without
        // effect.
        damageObstacle(struck, bulletType == BulletType::RPG ? rocketOnObstacle : bulletOnObstacle);
    }
}

void Damage_Tps::strikeForEnemy(Object& struck) const {
    using enum BulletType;
    // The second tag admits an object that is not the live rig; it must carry a PlayerHealth too.
    if (!playerStruck(struck) && struck.tag != tag::machineGunPlayer) return;
    auto& health = struck.require<PlayerHealth>();
    // Bullets of the remaining types do the player no harm, though they are still returned to the
    // pool.
    if (bulletType == MachineGun || bulletType == None) health.DamagePlayer1(damage);
    if (bulletType == EnemyTankBullet) health.DamagePlayer1(tankShellDamage);
}

void Damage_Tps::Active() {
    showEffect();
    if (!Explosive) return resendToPool();
    start(ExplosionDamage());
}

Routine Damage_Tps::ExplosionDamage() {
    logInfo("Vx : Yes");
    // Only hidden, not deactivated, because stagedBlast still works with this object.
    if (auto* mesh = object().get<MeshRenderer>()) mesh->setEnabled(false);
    Blast blast{.radius = ExplosionRadius};
    if (bulletType != BulletType::RPG) blast.obstacleDamage = 100;
    // Has to come after the type check, as it overrides it: with a single target tag, 2 >= 1
    // holds, and even a blast set to 100 spares obstacles.
    if (obstacleTarget >= std::ssize(TargetTag)) blast.obstacleDamage = 0;
    co_await stagedBlast(object(), blast);
    resendToPool();
}

}  // namespace game
