/*
 * Spends ammunition and sends out what a weapon fires. `onFrame` calls `shoot` once the waiting
 * times are over; it takes the rounds, starts the animations and then chooses by weapon: nothing
 * more for melee, a delayed throw for the grenade, a direct ray for the sniper in first person,
 * and a pooled bullet for the rest. `aimThrough` finds the target for both ray and bullet. An
 * empty clip only leaves a reload request, which `onFrame` takes up after the shot.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "game/core/layers.h"
#include "game/core/object_pool.h"
#include "game/player/soldier/payer_camera.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/weapon_views.h"
#include "game/weapons/projectiles/damage_tps.h"
#include "game/weapons/projectiles/raycast_bullet_handler.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec3 thirdPersonThrow{0, 5.3f, 14};  // Metres a second, in the thrower's axes.
constexpr Vec3 firstPersonThrow{-0.6f, 5.3f, 14};

}  // namespace

void PlayerControllerMain::shoot(wSlot& slot) {
    // Sets the wait even though nothing is fired, so a held trigger tries a spent weapon once per
    // `attackRate` and not in every frame.
    if (slot.isSpent()) slot.rateTime = gameTime().stepTime() + slot.attackRate;
    if (!slot.hasShotLoaded()) return _reload(true);

    slot.Clip -= slot.BulletsPerShoot;
    slot.TotalBullets = std::max(0, slot.TotalBullets - slot.BulletsPerShoot);
    slot.rateTime = gameTime().stepTime() + slot.attackRate;
    animateAttack(slot);
    slot.FPV_WController->Attack();

    if (slot.TypeOfWeapon == Weapons::wSlotsType::Melee) return;
    if (slot.TypeOfWeapon == Weapons::wSlotsType::Gernade) {
        // The throw happens later and looks up the held slot then, so nothing of `slot` is passed
        // on.
        return callAfter("GernadeFireAfterDelay", throwDelay,
                         &PlayerControllerMain::GernadeFireAfterDelay);
    }
    if (isFirstPerson() && wIndex == sniperSlot) {
        fireRay(slot);
    } else {
        fireBullet(slot);
    }
    // The shot that empties the clip asks for the reload itself, without waiting for another pull
    // of the trigger.
    if (!slot.hasShotLoaded()) canReload = true;
}

void PlayerControllerMain::reload(wSlot& slot) {
    // Cleared before the tests, or a refused reload would be tried and logged again in every
    // frame.
    canReload = false;
    if (slot.TypeOfWeapon == Weapons::wSlotsType::Melee) return;
    if (slot.Clip == slot.ClipSize) return logInfo("weapon magzine is full");
    if (slot.Magzine <= 0) return logInfo("weapon magzine is Empty! Emoes out");

    // Rounds left in the clip are not carried over: with 12 of 30 left he has 30 again and one
    // magazine fewer. The count changes at once, and `weaponReloadTime` holds back the shots.
    slot.Clip = slot.ClipSize;
    --slot.Magzine;
    weaponReloadTime = gameTime().stepTime() + slot.reloadTime;
    playOneShot(UpperAnimations::BlendAnimStateType::RELOAD);
    slot.FPV_WController->Reload();
}

void PlayerControllerMain::fireBullet(const wSlot& slot) {
    // The bullet leaves the model that the player sees, so a gun fired in third person must have a
    // third-person controller.
    const BulletSource& source =
        isFirstPerson() ? static_cast<BulletSource&>(*slot.FPV_WController) : *slot.TPV_WController;
    Object* bullet = ObjectPool::instance()->GetObjectForType(source.bulletName);
    if (!bullet) return;

    bullet->setPosition(source.bulletOrigin->position());
    bullet->setForward(source.bulletOrigin->forward());
    // Turns the bullet from the barrel's line to the point under the cross-hair. If the ray hits
    // nothing, it keeps the barrel's direction.
    if (const auto hit = aimThrough(crossHair)) bullet->lookAt(hit->point);
    // A pooled bullet may still carry the damage of the gun that used it last.
    if (Damage_Tps* damage = bullet->get<Damage_Tps>()) damage->damage = slot.Damage;
    // Comes last, so that the bullet wakes with its place, direction and damage set.
    bullet->setActive(true);
}

// The zoomed mark counts only while zoomed and while `crossHair` is set too; otherwise the normal
// one is used.
void PlayerControllerMain::fireRay(const wSlot& slot) {
    const auto hit =
        aimThrough(crossHair && isZoomed && crossHairZoomed ? crossHairZoomed : crossHair);
    if (hit && refRayCastBulletHandler) refRayCastBulletHandler->InitBullet(*hit, slot.Damage);
}

std::optional<RayHit> PlayerControllerMain::aimThrough(ObjectRef mark) {
    if (!mark) return {};
    screenPoints = mark->position();
    const Ray ray = PlayerCamera->_camera->screenRay(screenPoints);
    // What stands between a trailing camera and the soldier is not what he aims at.
    const float lead = std::max(0.0f, dot(position() - ray.origin, ray.direction));
    return physics().raycast(ray.origin + ray.direction * lead, ray.direction, Physics::unlimited,
                             mask::playerShots);
}

void PlayerControllerMain::GernadeFireAfterDelay() {
    // A model that is not drawn is still placed, so its origin serves in both views.
    const Object& origin = *wSlots[heldSlot_].FPV_WController->bulletOrigin;
    // In first person the throw tilts with the weapon model, in third it follows the body.
    const Vec3 velocity = isFirstPerson()
                              ? wSlots[heldSlot_].weaponGO_FPV->rotation() * firstPersonThrow
                              : rotation() * thirdPersonThrow;
    spawn(gernadeObj, origin.position(), origin.rotation())
        .require<Rigidbody>()
        .setVelocity(velocity);
}

}  // namespace game
