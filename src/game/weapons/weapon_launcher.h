#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine/ui/immediate.h"
#include "game/weapons/weapon_base.h"

namespace game {

/// Fires volleys of physical projectiles, for a mounted rig or an enemy vehicle. It reloads by
/// itself and, as a `Seeker`, locks on to targets and marks them.
class WeaponLauncher : public WeaponBase, public engine::ImmediateListener {
public:
    /// The muzzle flash goes round these; every projectile leaves from the first.
    std::vector<engine::Ref<engine::Object>> MissileOuter;
    engine::Template Missile;
    float FireRate = 0.1f;    ///< Volleys are just over twice this many seconds apart.
    float Spread = 1;         ///< Hundredths of the unit aim, either way on each axis.
    float ForceShoot = 8000;  ///< Newtons for one step, with `RigidbodyProjectile`.
    int NumBullet = 1;        ///< Projectiles in a volley.
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1;  ///< Seconds.
    bool ShowHUD = true;
    std::optional<engine::Sprite> TargetLockOnTexture;  ///< Over what it could lock on to.
    std::optional<engine::Sprite> TargetLockedTexture;
    float markerSize = 64;  ///< Of both, in pixels at 1080 lines.
    engine::TextStyle markerText;
    float DistanceLock = 200;   ///< Metres.
    float TimeToLock = 2;       ///< Seconds from a dropped lock to the next.
    float AimDirection = 0.8f;  ///< The least cosine from its forward axis to a target.
    bool Seeker = false;
    engine::Template Shell;
    float ShellLifeTime = 4;  ///< Seconds.
    std::vector<engine::Ref<engine::Object>> ShellOuter;
    int ShellOutForce = 300;
    engine::Template Muzzle;
    float MuzzleLifeTime = 2;  ///< Seconds.
    std::vector<engine::AudioClip> SoundGun;
    engine::AudioClip SoundReloading;
    engine::AudioClip SoundReloaded;
    bool Reloading = false;
    float ReloadingProcess = 0;        ///< The share of the reload that is still to run.
    engine::Ref<engine::Object> aim;   ///< The crosshair's widget; null is the screen's middle.
    bool canaim = false;               ///< Projectiles go to what lies under the crosshair.
    bool isDestructionWeapon = false;  ///< An enemy's: projectiles go for the player.

    engine::Signal<> fired;  ///< After each volley.

    /// One volley, if it is loaded and ready. `damage` above 0 replaces that of a `Damage_Tps`.
    void Shoot(float damage);
    void Unlock();
    /// May be null.
    engine::Object* lockedTarget() const { return target_.get(); }

    void onStart() override;
    void onFrame() override;
    void onImmediate(engine::Immediate& gui) override;

private:
    void launchProjectile(engine::Quat launchRotation, float damage);
    engine::Vec3 aimFrom(engine::Vec3 origin) const;
    void ejectShell();
    void spinBarrel();
    void keepLock();
    void reload();
    void playReloadSound(const engine::AudioClip& clip);
    void DrawTargetLockon(engine::Immediate& gui, const engine::Object& aimtarget,
                          bool locked) const;

    engine::Ref<engine::Object> target_;
    std::vector<engine::Ref<engine::Object>> inSight_;
    engine::Ref<engine::AudioSource> audio_;
    engine::Vec3 spin_;
    float unlockTime_ = 0;
    float nextFireTime_ = 0;
    float reloadStart_ = 0;
    std::size_t currentOuter_ = 0;
};

/// Shoots the launcher on the object at `index` of `slots`, if there is one.
void shootSlot(const std::vector<engine::Ref<engine::Object>>& slots, int index, float damage);

}  // namespace game
