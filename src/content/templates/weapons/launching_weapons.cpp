/*
 * Makes working weapons of bench models for guns that launch projectiles, a flame jet, a remote
 * bomb and a thrown bottle. A fit function first asks the bench for the weapon's script, which
 * comes back wired to the rig with default sounds, poses and speed, and then overwrites what
 * differs for that weapon. That order matters, since the bench would otherwise replace the special
 * values. The projectile guns share one helper for template, launch point and speed, and their
 * projectiles leave from an outlet that follows the muzzle on screen.
 */
#include "content/templates/weapons/weapon_kinds.h"

#include "content/models/effects/particles.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_names.h"
#include "content/templates/weapons/kit_projectiles.h"
#include "content/templates/weapons/weapon_bench.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/point_light.h"
#include "game/core/layers.h"
#include "game/weapons/arsenal/bow.h"
#include "game/weapons/arsenal/flamethrower.h"
#include "game/weapons/arsenal/molotov.h"
#include "game/weapons/arsenal/projectile_guns.h"
#include "game/weapons/arsenal/remoter.h"
#include "game/weapons/raycastfire.h"

namespace content {

using namespace engine;
using namespace game;
namespace clip = weapons::clip;
namespace part = weapons::part;
using sounds::Gun;

namespace {

// Expects a gun that the bench has already wired. The spreads are zeroed together, so neither hip
// fire nor aiming scatters the shot.
void setProjectile(const WeaponBench& bench, ProjectileGun& gun, Template projectile, float speed) {
    gun.projectile = std::move(projectile);
    gun.projectilePos = bench.addOutlet(part::muzzle);
    gun.launchSpeed = speed;
    gun.inaccuracy = gun.spreadNormal = gun.spreadAim = 0;  // The cross-hair shows it.
}

/// A hidden little fire on the model.
Object& addSmallFlame(Object& anchor, float size) {
    ParticleStyle style = effects::flames(size);
    style.attached = true;
    style.burst = 3;
    Object& flame = effects::addUpward(anchor, "Flame", style).object();
    flame.setLayer(layer::firstPerson);
    // Starts inactive; the reference goes to the weapon's script, which holds the flame from then
    // on.
    flame.setActive(false);
    return flame;
}

}  // namespace

void fitSlugger(const WeaponBench& bench) {
    auto& gun = bench.firearm<slugger>(Gun::slugger, {.flash = 0.4f, .kick = 2.4f});
    setProjectile(bench, gun, explosiveSlug(), 70);
    bench.eject(gun, weapons::shotgunShell());
    gun.clipShell = bench.model.part(part::magazine);
}

void fitRocketLauncher(const WeaponBench& bench) {
    auto& gun = bench.firearm<RPG>(Gun::rocketLauncher, {.flash = 0.25f, .kick = 2.8f});
    setProjectile(bench, gun, launchedRocket(), 32);
    gun.clipShell = bench.model.part(part::load);
}

void fitPulser(const WeaponBench& bench) {
    auto& gun = bench.firearm<pulser>(Gun::pulser, {.flash = 0.18f, .kick = 0.6f});
    setProjectile(bench, gun, pulse(), 90);
    gun.rigFirer = bench.mount.firer;
    // Replaces the rig's firer that the bench had put in `rayfirer`; that one stays reachable
    // through `rigFirer`. The new one hangs on the weapon camera and has a mask of its own.
    gun.rayfirer = bench.mount.camera.object().addChild("PulserFirer");
    gun.rayfirer->add<raycastfire>().mask = mask::playerShots;
    // A flash above 0 made the bench add smoke as well. This clears the gun's reference to it, so
    // it has to come after `firearm`.
    gun.muzzlesmoke = {};
}

void fitCrossbow(const WeaponBench& bench) {
    // With no flash given, it stays 0 and the bench adds neither flash nor smoke, but the kick is
    // still connected.
    auto& gun = bench.firearm<crossbow>(Gun::crossbow, {.kick = 0.8f});
    setProjectile(bench, gun, flyingArrow(weapons::bolt()), 80);
    gun.clipShell = bench.model.part(part::load);
}

void fitBow(const WeaponBench& bench) {
    auto& gun = bench.firearm<bow>(Gun::bow, {.kick = 0.4f});
    setProjectile(bench, gun, flyingArrow(weapons::arrow()), 60);
    gun.clipShell = bench.model.part(part::load);
    gun.aimAnim = clip::draw;
    gun.unaimAnim = clip::letDown;
    gun.aimSound = sounds::drawBow();
    // Overrides the 1.4 that the bench gives to all weapons.
    gun.speed = 2;
}

void fitRemoteBomb(const WeaponBench& bench) {
    // The launcher's voice is a starting set: the fire, ready and reload sounds are replaced
    // below, and the empty sound is kept.
    auto& hands = bench.firearm<remoter>(Gun::rocketLauncher, {});
    hands.fireSound = sounds::toggle();
    hands.placeSound = sounds::placeCharge();
    hands.readySound = hands.reloadSound = sounds::switchWeapon();
    hands.placeAnim = clip::place;
    hands.mask = mask::solid;
    hands.bombprefab = placedBomb();
    hands.handbomb = bench.model.part(part::load);
    // A child of the weapon camera, so the drop point follows the view: 0.4 below the eye, 1.4
    // along the camera's z axis and pitched by 90 degrees.
    hands.bombposition =
        bench.mount.camera.object().addChild("BombDrop", {0, -0.4f, 1.4f}, euler(-90, 0, 0));
}

void fitFlamethrower(const WeaponBench& bench) {
    auto& gun = bench.firearm<flamethrower>(Gun::flamethrower, {});
    // The bench has created this source by now, so it can be set to loop here.
    gun.fireAudioSource->loop = true;
    gun.currentammo = flamethrowerTank;
    // One tank loaded and three in reserve, the same load that a flamethrower pickup carries.
    gun.ammo = 3 * flamethrowerTank;

    // One metre before the eye instead of the default 0.35. The jet, its damage script and its
    // light all hang on this outlet and so turn with the aim.
    Object& nozzle = bench.addOutlet(part::muzzle, 1);
    ParticleStyle jet = effects::flameJet();
    jet.size = {0.07f, 0.17f};
    jet.cone = 8;
    jet.collidesWith = mask::playerShots;
    nozzle.add<ParticleSystem>(jet);
    nozzle.add<flamedamage>();
    gun.flames = nozzle;
    gun.flamelight = nozzle.addChild("FlameLight", {0, 0, 2});
    gun.flamelight->setActive(false);
    gun.flamelight->add<PointLight>().color = palette::dangerOrange;
}

void fitMolotov(const WeaponBench& bench) {
    auto& hands = bench.firearm<molotov>(Gun::flamethrower, {});
    hands.fireSound = sounds::swing();
    hands.readySound = sounds::switchWeapon();
    hands.fireAnimSpeed = 1;
    hands.emptyAnim = clip::empty;
    // The bench wired in the rig's grenade hand; this weapon goes without it.
    hands.grenadethrower = {};
    hands.projectile = thrownBottle();
    hands.projectilePos = bench.mount.camera.object().addChild("BottleThrow", {0.15f, 0, 0.3f});
    hands.handmolotov = bench.model.part(part::load);
    hands.lighterparticles = addSmallFlame(bench.model.part(part::lighterFlame), 0.025f);
    hands.bottleparticles = addSmallFlame(bench.model.part(part::wick), 0.07f);
}

}  // namespace content
