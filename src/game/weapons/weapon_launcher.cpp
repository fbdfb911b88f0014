/*
 * Fires volleys, reloads, and keeps and marks a target lock. Shoot checks ammunition and the
 * delay, then shows the flash and spawns projectiles, which launchProjectile aims through aimFrom
 * and hands the owner and current target. onFrame keeps the shared state moving: keepLock sets or
 * drops target_, and reload drops the lock and refills Ammo once it has run out. onImmediate only
 * draws what keepLock last found. onStart must run before a reload, because playReloadSound uses
 * audio_ untested.
 */
#include "game/weapons/weapon_launcher.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/core/constants.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"
#include "game/level/game_scene_controller.h"
#include "game/player/current_rig.h"
#include "game/weapons/game_manager1.h"
#include "game/weapons/projectiles/damage_tps.h"

namespace game {

using namespace engine;

namespace {

// A Spread of 1 draws each axis from -0.01 to 0.01, which on a unit aim is about half a degree.
Vec3 drawSpread(float hundredths) {
    const auto draw = [&] { return chance().range(-hundredths, hundredths) / 100; };
    return {draw(), draw(), draw()};
}

}  // namespace

void WeaponLauncher::onStart() {
    if (!Owner) Owner = object().root();
    audio_ = object().get<AudioSource>();
    if (!audio_) audio_ = object().add<AudioSource>();
}

void WeaponLauncher::Shoot(float damage) {
    if (InfinityAmmo) Ammo = 1;
    if (Ammo < 1 || now() <= nextFireTime_ + FireRate) return;
    // The delay counts here and again in the test above: with a FireRate of 0.1, a volley at 5 s
    // stores 5.1, and the next needs a time past 5.2.
    nextFireTime_ = now() + FireRate;
    spin_ = TorqueSpeedAxis;
    --Ammo;

    Object& outer = MissileOuter.empty() ? object() : *MissileOuter[currentOuter_];
    if (++currentOuter_ >= MissileOuter.size()) currentOuter_ = 0;
    if (Muzzle) {
        Object& flash = spawn(Muzzle, outer.position(), outer.rotation());
        flash.setParent(&outer);
        destroy(flash, MuzzleLifeTime);
    }
    // Without a Missile the loop is skipped, yet the volley still costs a round and is signalled
    // as usual.
    for (int i = 0; Missile && i < NumBullet; ++i) launchProjectile(outer.rotation(), damage);
    if (Shell) ejectShell();
    if (!SoundGun.empty() && audio_ && Constants::isSoundOn()) {
        audio_->playOneShot(cosmeticChance().pick(SoundGun));
    }
    fired();
}

void WeaponLauncher::launchProjectile(Quat launchRotation, float damage) {
    const Vec3 origin = MissileOuter.empty() ? position() : MissileOuter.front()->position();
    Object& projectile = spawn(Missile, origin, launchRotation);
    projectile.setForward(aimFrom(origin));
    if (auto* payload = projectile.get<DamageBase>()) payload->Owner = Owner;
    if (auto* mover = projectile.get<WeaponBase>()) {
        mover->Owner = Owner;
        mover->Target = target_;
    }
    if (auto* pooled = projectile.get<Damage_Tps>(); pooled && damage > 0) pooled->damage = damage;
    // Owner, target and damage are written before this, so whatever activation starts finds them
    // set.
    projectile.setActive(true);

    auto* body = projectile.get<Rigidbody>();
    if (!RigidbodyProjectile || !body) return;
    if (auto* carrier = Owner ? Owner->get<Rigidbody>() : nullptr) {
        body->setVelocity(carrier->velocity());
    }
    body->addForce(projectile.forward() * ForceShoot);
}

// Tries the player, then the point under the crosshair, then straight ahead. The crosshair's ray
// starts at the camera, not at the launcher, so its hit point is turned into a direction from
// origin; only the other two ways add spread.
Vec3 WeaponLauncher::aimFrom(Vec3 origin) const {
    const Vec3 spread = drawSpread(Spread);
    if (const Object* player = isDestructionWeapon ? currentRig() : nullptr) {
        return normalized(aimPointOf(*player) - origin) + spread;
    }
    if (const Camera* camera = canaim ? Camera::main() : nullptr) {
        const Ray ray =
            aim ? camera->screenRay(aim->position()) : camera->viewportRay({0.5f, 0.5f});
        const auto hit =
            physics().raycast(ray.origin, ray.direction, Physics::unlimited, mask::playerShots);
        if (hit) return hit->point - origin;
    }
    return forward() + spread;
}

void WeaponLauncher::ejectShell() {
    const Object& port =
        ShellOuter.empty() ? object() : *ShellOuter[currentOuter_ % ShellOuter.size()];
    Object& shell = spawn(Shell, port.position(), lookRotation(cosmeticChance().onUnitSphere()));
    destroy(shell, ShellLifeTime);
    if (auto* body = shell.get<Rigidbody>()) {
        body->addForce(port.forward() * static_cast<float>(ShellOutForce));
    }
}

void WeaponLauncher::onFrame() {
    spinBarrel();
    keepLock();
    reload();
}

void WeaponLauncher::spinBarrel() {
    if (!TorqueObject) return;
    TorqueObject->rotate(spin_ * deltaTime());
    // Takes off deltaTime's share each frame, so after a second roughly 37% of the spin is left; a
    // new volley sets it back to full.
    spin_ = lerp(spin_, {}, deltaTime());
}

void WeaponLauncher::keepLock() {
    if (Seeker) {
        inSight_.clear();
        for (Object* seen : targetsAhead(AimDirection, DistanceLock)) inSight_.emplace_back(seen);
        // The back of the list is the nearest target of the last tag that has one. An existing
        // lock moves to it each frame, while after a drop at 10 s with a TimeToLock of 2, no lock
        // is taken until past 12 s.
        if (!inSight_.empty() && now() > unlockTime_ + TimeToLock) target_ = inSight_.back();
    }
    if (target_ && (distance(target_->position(), position()) > DistanceLock ||
                    cosineTo(*target_) <= AimDirection)) {
        Unlock();
    }
}

void WeaponLauncher::Unlock() {
    unlockTime_ = now();
    target_ = nullptr;
}

void WeaponLauncher::reload() {
    if (Reloading) {
        // Runs from 1 down to 0: a quarter of a second into a ReloadTime of 1, it is 0.75.
        ReloadingProcess = 1 - inverseLerp(0, ReloadTime, now() - reloadStart_);
        if (now() < reloadStart_ + ReloadTime) return;
        Reloading = false;
        playReloadSound(SoundReloaded);
        Ammo = AmmoMax;
    } else if (Ammo <= 0) {
        Unlock();
        Reloading = true;
        reloadStart_ = now();
        playReloadSound(SoundReloading);
    }
}

void WeaponLauncher::playReloadSound(const AudioClip& clip) {
    if (!GameManager1::isSoundMute() && Constants::isSoundOn()) audio_->playOneShot(clip);
}

void WeaponLauncher::onImmediate(Immediate& gui) {
    // The immediate mode draws over every panel, so the markers show only during play.
    const GameSceneController* level = hub().gameSceneController.get();
    if (!Seeker || !ShowHUD || gameTime().scale() == 0 || (level && !level->isPlaying())) return;
    if (target_) DrawTargetLockon(gui, *target_, true);
    for (const Ref<Object>& seen : inSight_) {
        // A seen object may have been destroyed since keepLock listed it.
        if (seen) DrawTargetLockon(gui, *seen, false);
    }
}

void WeaponLauncher::DrawTargetLockon(Immediate& gui, const Object& aimtarget, bool locked) const {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 way = normalized(aimtarget.position() - camera->position());
    // Skips targets 60 degrees or more off the camera's forward axis, since 0.5 is the cosine of
    // 60; that leaves out those behind it.
    if (dot(camera->forward(), way) <= 0.5f) return;

    const Vec3 point = camera->worldToScreen(aimtarget.position());
    // Screen y grows upwards and the gui's downwards: on 1080 lines, a point at 200 is drawn at
    // 880.
    const Vec2 centre{point.x, screen().size().y - point.y};
    if (const auto& sprite = locked ? TargetLockedTexture : TargetLockOnTexture) {
        const float size = markerSize * Canvas::scale();
        gui.picture({centre.x - size / 2, centre.y - size / 2, size, size}, *sprite);
    }
    if (!locked) return;
    const int metres = static_cast<int>(distance(aimtarget.position(), position()));
    gui.label({centre.x + 40, centre.y, 200, 30}, tr("{} {}m.", aimtarget.name, metres),
              markerText.sized(markerText.size * Canvas::scale()));
}

void shootSlot(const std::vector<Ref<Object>>& slots, int index, float damage) {
    if (index < 0 || index >= std::ssize(slots) || !slots[index]) return;
    slots[index]->require<WeaponLauncher>().Shoot(damage);
}

}  // namespace game
