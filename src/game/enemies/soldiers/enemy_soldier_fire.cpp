/*
 * Opens a soldier's fire phases and makes his shots. beginPhaseAtStop serves one who halts on his
 * path, checkToFire one who stands; both pick the weapon by fireMode, schedule the shots and let
 * endPhaseAfter schedule HideOrRun. Bullets leave through fire, the enemyFire routine and shoot. A
 * grenade takes two steps: GernadeFire starts the clip, and the ThrowGernade message releases it.
 */
#include "game/enemies/soldiers/enemy_soldier.h"

#include "engine/physics/physics.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/object_pool.h"
#include "game/core/sound_controller.h"
#include "game/enemies/soldiers/enemy_animation_controller.h"
#include "game/enemies/soldiers/gernade_ai.h"
#include "game/player/current_rig.h"
#include "game/weapons/projectiles/damage_tps.h"

namespace game {

using namespace engine;

EnemySoldier::FireMode EnemySoldier::fireMode() const {
    if (typeId >= 1 && typeId <= 3) return FireMode::bursts;
    if (typeId == 4) return FireMode::ownProjectile;
    return typeId == 5 ? FireMode::grenade : FireMode::none;
}

void EnemySoldier::beginPhaseAtStop() {
    facePlayer();
    enemyState = State::firing;
    growDamageEvery(12);
    switch (fireMode()) {
        case FireMode::bursts:
            return beginBursts();
        case FireMode::ownProjectile:
            callAfter("fire", fireRate, &EnemySoldier::fire);
            return endPhaseAfter(attackTime, attackTime);
        case FireMode::grenade:
            callAfter("GernadeFire", 0.2f, &EnemySoldier::GernadeFire);
            restoreCollider();
            return endPhaseAfter(attackTime - 1, attackTime);
        case FireMode::none:
            return;
    }
}

void EnemySoldier::checkToFire() {
    if (!isStanding()) return;
    // Undoes what hiding left behind: here the collider is enabled, and further down the hide flag
    // is lowered and the box gets its full size back.
    collider->setEnabled(true);
    facePlayer();
    halt();
    enemyAnimator->StopHideAnimation();
    if (gameOver) return;

    restoreCollider();
    enemyState = State::firing;
    fireTime = now();
    growDamageEvery(14);
    switch (fireMode()) {
        case FireMode::bursts:
            return beginBursts();
        case FireMode::ownProjectile:
            callAfter("fire", 0.8f, &EnemySoldier::fire);
            return endPhaseAfter(attackTime - 1, attackTime);
        case FireMode::grenade:
            GernadeFire();
            return endPhaseAfter(1.5f, 2);
        case FireMode::none:
            return;
    }
}

void EnemySoldier::beginBursts() {
    // The name "fire" is what HideOrRun cancels, so the two must stay the same.
    callEvery("fire", 0.5f, fireRate, &EnemySoldier::fire);
    endPhaseAfter(attackTime - 1, attackTime);
}

void EnemySoldier::endPhaseAfter(float shortest, float longest) {
    callAfter("HideOrRun", chance().range(shortest, longest), &EnemySoldier::HideOrRun);
}

void EnemySoldier::growDamageEvery(float period) {
    // startTime is shared by both kinds of phase and moves only when the damage grows, by a fifth
    // each time: 10 becomes 12, then 14.4. However long the gap, one phase adds one step.
    if (now() - startTime <= period) return;
    damage *= 1.2f;
    startTime = now();
}

void EnemySoldier::fire() {
    if (gameOver || !currentRig()) return;
    halt();
    facePlayer();
    start(enemyFire());
}

Routine EnemySoldier::enemyFire() {
    enemyAnimator->PlayFireAnimation();
    // Aim and spread are fixed once for the whole burst, so its bullets follow one line and a
    // player who keeps moving can leave it.
    const Vec3 playerPos = aimPointOf(*currentRig());
    const Vec3 spread{chance().range(-0.002f, 0.002f), chance().range(0.02f, 0.05f), 0};
    for (int i = 0; i < bulletBurst; ++i) {
        shoot(playerPos, spread);
        if (muzzleFlash) muzzleFlash->setActive(true);
        // A shot takes 0.16 to 0.21 s with its pause, so a burst of 3 lasts about half a second.
        co_await seconds(0.06f);
        if (muzzleFlash) muzzleFlash->setActive(false);
        co_await seconds(chance().range(0.1f, 0.15f));
    }
}

void EnemySoldier::shoot(Vec3 target, Vec3 spread) {
    playFireSound();
    Object* projectile = fireMode() == FireMode::ownProjectile
                             ? &spawn(bullet, fireOrigin->position(), fireOrigin->rotation())
                             : ObjectPool::instance()->GetObjectForType(poolName::enemyBullet);
    // The pool may have no bullet to give; the shot is then heard but not fired.
    if (!projectile) return;
    projectile->setPosition(fireOrigin->position());
    // The spread is added to a unit vector, so its effect grows with distance: an upward 0.02 to
    // 0.05 lifts the line by 0.4 to 1 m at 20 m.
    projectile->setForward(normalized(target - fireOrigin->position()) + spread);
    if (auto* payload = projectile->get<Damage_Tps>()) payload->damage = damage;
    // Comes last, so that a pooled bullet wakes with its place, direction and damage already set.
    projectile->setActive(true);
}

void EnemySoldier::GernadeFire() {
    halt();
    if (gameOver) return;
    facePlayer();
    enemyAnimator->PlayFireAnimation();
    playFireSound();
    fireTime = now();
}

void EnemySoldier::ThrowGernade() {
    const Object* player = currentRig();
    if (gameOver || !player) return;
    Object& grenade = spawn(bullet, fireOrigin->position(), lookRotation(forward()));
    // The grenade appears right beside him and would otherwise strike his own collider.
    if (auto* shell = grenade.get<Collider>()) physics().ignoreCollision(*collider, *shell);
    if (auto* flight = grenade.get<GernadeAI>()) {
        // Aims at where the player stands at the release, not when the clip began.
        flight->setTarget(player->position());
        flight->damage = damage;
    }
}

void EnemySoldier::playFireSound() {
    if (cosmeticChance().range(0, 3) == 1) return hub().soundController->PlayGivenSound(fireSound);
    playHere(fireSound);
}

}  // namespace game
