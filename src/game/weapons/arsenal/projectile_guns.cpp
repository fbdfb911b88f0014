/*
 * Fires guns whose shot is a spawned body, given its speed once at launch. ProjectileGun::shoot()
 * does the shared work; pulser and SingleLoader take a step of their own and then call it.
 * Constructors run from base to derived, so a later class can undo earlier settings.
 */
#include "game/weapons/arsenal/projectile_guns.h"

#include "engine/physics/rigidbody.h"
#include "game/weapons/raycastfire.h"

namespace game {

using namespace engine;

ProjectileGun::ProjectileGun() {
    handling.retractSpeed = 5;
    handling.zoomSlider = false;
    rules.autoFires = false;
}

void ProjectileGun::shoot() {
    start(flashthemuzzle(muzzle, muzzlesmoke));
    Object& shot = spawn(projectile, projectilePos->position(), projectilePos->rotation());
    shot.require<Rigidbody>().setVelocity(shot.forward() * launchSpeed);
    start(ejectshell(shellejectdelay, shellPos));
    playFireSound(fireSound);
    discharge(fireAnim);
}

slugger::slugger() {
    rules.shellForce = {20, 80, 0};
    rules.shellTorque = {35, 45, 0};
}

void pulser::prepare() {
    // The button switches rigFirer, so its setting is copied across at each call.
    weaponfirer->autoFire = rigFirer->autoFire;
    ProjectileGun::prepare();
}

void pulser::shoot() {
    weaponfirer->gunWithProjectie = true;
    weaponfirer->fire();
    ProjectileGun::shoot();
}

SingleLoader::SingleLoader() {
    handling.zoomSlider = true;
    rules.refillShare = 0.6f;
}

void SingleLoader::prepare() {
    // An empty gun hides the round at once, but a loaded one shows it only when no longer busy.
    if (currentammo <= 0 || !busy()) clipShell->setActive(currentammo > 0);
}

void SingleLoader::shoot() {
    clipShell->setActive(false);
    ProjectileGun::shoot();
}

RPG::RPG() {
    handling.retractSpeed.reset();
    handling.zoomSlider = false;
    handling.aim = AimControl::hold;
    rules.refillShare = 0.2f;
}

}  // namespace game
