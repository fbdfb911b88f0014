/*
 * Runs a fixed gunner that turns towards the player and fires on two timers, one for its listed
 * launchers and one for rockets. The timers start 3 s after it does. Each machine shot picks a
 * launcher at random, and that choice also decides which launcher `onFrame` turns. Its death is
 * counted, then cancels both timers.
 */
#include "game/enemies/machines/vx_fixed_gunner_weapon_controller.h"

#include "engine/scene/chance.h"
#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/weapons/weapon_launcher.h"

namespace game {

using namespace engine;

namespace {

/// Turns `part` a little of the way to `target`, and keeps only its local angles about `axes`.
void swing(Object& part, Quat target, Vec3 axes) {
    constexpr float share = 0.08f;
    part.setRotation(slerp(part.rotation(), target, share));
    // Multiplying by an axis clears the other two angles: (10, 40, 5) times `axis::up` leaves (0,
    // 40, 0), so the part turns only about its own hinge.
    part.setLocalEuler(part.localEuler() * axes);
}

}  // namespace

VxFixedGunnerWeaponController::VxFixedGunnerWeaponController() {
    handle("DiedAtBase", &VxFixedGunnerWeaponController::DiedAtBase);
}

void VxFixedGunnerWeaponController::onStart() {
    ArmedMachine::onStart();
    callAfter("DoAttack", 3, &VxFixedGunnerWeaponController::DoAttack);
}

void VxFixedGunnerWeaponController::DoAttack() {
    if (isDead || gameOver) return;  // Either can come within its first 3 s.
    const auto rocketPeriod = static_cast<float>(chance().range(7, 9));
    // `attackTime` is the period between shots here. With a `delayTime` of 4, the first shot comes
    // 3 + 4 = 7 s after the start and the first rocket at 10 s.
    callEvery(machineTimer, delayTime, attackTime, &VxFixedGunnerWeaponController::machineFire);
    callEvery(rocketTimer, delayTime + 3, rocketPeriod, &VxFixedGunnerWeaponController::tankRocket);
}

void VxFixedGunnerWeaponController::machineFire() {
    LaunchWeapon(chance().range(0, static_cast<int>(WeaponLists.size())));
}

void VxFixedGunnerWeaponController::LaunchWeapon(int index) {
    CurrentWeapon = index;
    if (WeaponLauncher* launcher = currentLauncher()) launcher->Shoot(damage);
}

WeaponLauncher* VxFixedGunnerWeaponController::currentLauncher() const {
    const bool listed = CurrentWeapon >= 0 && CurrentWeapon < std::ssize(WeaponLists);
    // Guards the index for both callers: with an empty list the result is null, and neither a shot
    // nor a turn follows.
    return listed ? WeaponLists[CurrentWeapon].get() : nullptr;
}

void VxFixedGunnerWeaponController::onFrame() {
    if (!followLevel()) return;
    const Quat target = rotationToPlayer();
    // The base takes only the heading and the launcher only the roll, each from the same target
    // rotation.
    swing(object(), target, axis::up);
    if (WeaponLauncher* launcher = currentLauncher()) {
        swing(launcher->object(), target, axis::forward);
    }
}

void VxFixedGunnerWeaponController::DiedAtBase() {
    hub().gameSceneController->IncrementEnemiesCountWithTypeNew(EnemyKillType::specialObjective,
                                                                KillShot::body);
    // The gunner is not destroyed here, so its timers would otherwise go on firing.
    CancelInvokesScript();
    if (!particles.empty()) particles.front()->setActive(true);
}

}  // namespace game
