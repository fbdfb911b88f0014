/*
 * Builds the launchers of enemy machines and of the player's mounts, with the projectiles that
 * they fire. addLauncher makes the parts they have in common, each public function then sets its
 * own figures, and the enemy's launchers also pass through turnedOnPlayer. A projectile is a
 * template: the straight rounds and the enemy rocket share addRound, while the homing missile is
 * put together on its own.
 */
#include "content/templates/machines/launchers.h"

#include "content/models/effects/effects.h"
#include "content/models/effects/particles.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/projectile_parts.h"
#include "content/templates/projectiles.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/weapons/projectiles/damage.h"
#include "game/weapons/projectiles/damage_tps.h"
#include "game/weapons/projectiles/movers.h"

namespace content::machines {

using namespace engine;
using namespace game;

namespace {

/// Flies dead straight at `speed` metres a second, and hurts what it strikes.
Damage_Tps& addRound(Object& root, Layer layer, float speed) {
    addBulletBody(root, layer, 0.05f);
    MoverBullet& mover = root.add<MoverBullet>();
    // Speed and top speed are equal, so a round does not accelerate. Its three seconds of life
    // give a reach of 270 metres at a speed of 90, 90 metres at 30 and 780 metres at 260.
    mover.Speed = mover.SpeedMax = speed;
    mover.Lifetime = 3;
    Damage_Tps& round = root.add<Damage_Tps>();
    round.bulletType = Damage_Tps::BulletType::MachineGun;
    // `layer::` still means the namespace although a parameter has the same name, because the
    // lookup of a name before `::` ignores variables. Taking the flag from the layer keeps the two
    // from disagreeing.
    round.isEnemyBullet = layer == layer::enemyProjectile;
    // These rounds are made from the launcher's template and not taken from the ObjectPool.
    round.isPooling = false;
    return round;
}

void buildEnemyRound(Object& root) {
    addRound(root, layer::enemyProjectile, 90).damage = 0.3f;
    addEnemyTracer(root, 0.14f);
}

void addRocketLook(Object& root) {
    // One mesh, built at first use and shared by the enemy's rockets and the player's missiles.
    static const MeshPtr mesh = weapons::rocket().scaled(1.5f).mesh();
    root.add<MeshRenderer>(mesh);
    effects::addRocketTrail(root, {0, 0, -0.5f});
}

void buildEnemyRocket(Object& root) {
    addRound(root, layer::enemyProjectile, 30).Effect = projectileExplosion(2);
    addRocketLook(root);
}

void buildMissile(Object& root) {
    // This mover's speeds are metres a second times 50, unlike the plain figures given to
    // MoverBullet: 32 is stored as 1600, 70 as 3500 and 45 as 2250.
    constexpr float perMetreASecond = 50;
    addBulletBody(root, layer::projectile, 0.12f);
    addRocketLook(root);
    MoverMissile& mover = root.add<MoverMissile>();
    mover.Speed = 32 * perMetreASecond;
    mover.SpeedMax = 70 * perMetreASecond;
    mover.SpeedMult = 45 * perMetreASecond;
    mover.Noise = Vec3{1.5f};
    mover.Damping = 9;

    Damage& warhead = root.add<Damage>();
    warhead.TargetTag = {tag::enemy, tag::player, tag::explosiveObstacles};
    warhead.bulletType = Damage::BulletType::RPG;
    warhead.isRocket = warhead.Explosive = true;
    warhead.ExplosionRadius = 6;
    warhead.Effect = projectileExplosion(5);
}

Template playerRound(float damage) {
    const Template puff{"Puff", [](Object& root) {
                            effects::addUpward(root, "Dust",
                                               effects::dust(palette::paleSand, 0.9f, 1));
                        }};
    // Copies the damage and the puff, since the template outlives this call.
    return {"HeavyRound", [=](Object& root) {
                Damage_Tps& round = addRound(root, layer::projectile, 260);
                round.damage = damage;
                round.Effect = puff;
                effects::addTracer(root, palette::hazardYellow, 0.09f);
            }};
}

void buildSpentCase(Object& root) {
    static const MeshPtr mesh = weapons::rifleCase().scaled(1.7f).mesh();
    root.add<MeshRenderer>(mesh);
    root.add<Rigidbody>(1).swept = false;
}

WeaponLauncher& addLauncher(Object& muzzle, Template projectile, float flashSize,
                            sounds::Gun voice) {
    Object& object = muzzle.addChild("Launcher");
    object.add<AudioSource>().volume = 0.7f;
    WeaponLauncher& launcher = object.add<WeaponLauncher>();
    launcher.MissileOuter = {muzzle};
    launcher.Missile = std::move(projectile);
    launcher.Muzzle = {"Flash", [flashSize](Object& root) {
                           effects::addMuzzleFlash(root, {}, flashSize).setActive(true);
                       }};
    launcher.MuzzleLifeTime = 0.02f;
    launcher.SoundGun = {sounds::gun(voice).fire};
    return launcher;
}

WeaponLauncher& turnedOnPlayer(WeaponLauncher& launcher) {
    launcher.isDestructionWeapon = true;
    // Relies on the source that addLauncher puts on the launcher's own object. Made spatial, it is
    // heard from where the gun stands.
    AudioSource& source = launcher.object().require<AudioSource>();
    source.spatial = true;
    source.minDistance = 15;
    return launcher;
}

}  // namespace

WeaponLauncher& addEnemyGun(Object& muzzle, int burst, float pause) {
    WeaponLauncher& gun =
        addLauncher(muzzle, {"EnemyRound", buildEnemyRound}, 1.6f, sounds::Gun::machineGun);
    gun.FireRate = 0.05f;
    gun.Spread = 2;
    // The magazine is the burst and the reload is the pause: with 8 and 3, the gun fires eight
    // rounds and then reloads for three seconds.
    gun.Ammo = gun.AmmoMax = burst;
    gun.ReloadTime = pause;
    return turnedOnPlayer(gun);
}

WeaponLauncher& addEnemyRockets(Object& muzzle) {
    WeaponLauncher& rockets =
        addLauncher(muzzle, {"EnemyRocket", buildEnemyRocket}, 2.5f, sounds::Gun::tankGun);
    // One rocket a load, so the reload keeps the shots at least six seconds apart.
    rockets.Ammo = rockets.AmmoMax = 1;
    rockets.ReloadTime = 6;
    return turnedOnPlayer(rockets);
}

WeaponLauncher& addPlayerGun(Object& muzzle, const GunFigures& figures) {
    WeaponLauncher& gun =
        addLauncher(muzzle, playerRound(figures.damage), 0.7f, sounds::Gun::mountedGun);
    gun.canaim = true;
    // For 10 rounds a second this gives 0.045. Twice that is 0.09, which leaves a little room
    // below the 0.1 seconds wanted between volleys.
    gun.FireRate = 0.45f / figures.roundsPerSecond;  // Volleys are over twice this far apart.
    gun.Spread = 0.4f;
    gun.Ammo = gun.AmmoMax = figures.belt;
    gun.ReloadTime = 2;
    gun.SoundReloading = sounds::gun(sounds::Gun::mountedGun).reload;
    gun.Shell = {"SpentCase", buildSpentCase};
    gun.ShellLifeTime = 0.6f;
    gun.ShellOutForce = 120;
    // The port is a sibling of the muzzle, so the muzzle must have a parent.
    gun.ShellOuter = {muzzle.parent()->addChild("Port", {0.07f, 0.02f, 0.08f}, euler(-35, 80, 0))};
    return gun;
}

WeaponLauncher& addPlayerMissiles(Object& muzzle) {
    WeaponLauncher& missiles =
        addLauncher(muzzle, {"Missile", buildMissile}, 1.4f, sounds::Gun::missile);
    missiles.canaim = true;
    missiles.Ammo = missiles.AmmoMax = 1;
    missiles.ReloadTime = 1.4f;
    missiles.SoundReloaded = sounds::gun(sounds::Gun::missile).ready;

    missiles.Seeker = true;
    // makeTarget gives this tag to a machine's lock point. DamageLook destroys that point in the
    // first blast, so a burning wreck no longer offers a target.
    missiles.TargetTag = {tag::lockOn};
    // The value is a cosine: that of 10 degrees is about 0.985, so raising it narrows the cone.
    missiles.AimDirection = 0.985f;  // Ten degrees.
    missiles.DistanceLock = 80;
    missiles.TimeToLock = 0.7f;
    missiles.markerSize = 120;
    missiles.markerText = theme::text::hud;
    missiles.markerText.capitals = false;
    missiles.TargetLockOnTexture = theme::plate::ring(theme::paper.withAlpha(0.45f), 2);
    missiles.TargetLockedTexture = iconSprite("lock-on", theme::red);
    return missiles;
}

}  // namespace content::machines
