/*
 * Runs a magazine-fed gun inside HeldWeapon's frame. The reload button is read in prepare; operate
 * then sets the spread, sees to an empty magazine through feed, and fires. A shot spends its round
 * at once, while the flash, the ejected case and the reload go on as routines. When the base class
 * stops those routines, interrupt undoes what they left half done, and ready takes up a reload
 * that was cut off. Firing and reloading exclude each other through isreloading.
 */
#include "game/weapons/firearm.h"

#include <algorithm>

#include "engine/anim/clip_player.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/chance.h"
#include "game/player/playercontroller.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/gun_reload_handler.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

namespace {

constexpr float flashTime = 0.05f;       // Seconds.
constexpr float aimedFlashScale = 0.4f;  // Or it would hide the target.

}  // namespace

void Firearm::ready() {
    // A reload cut off while deactivateShell had the magazine hidden never showed it again, so
    // each draw does.
    if (clipShell) clipShell->setActive(true);
    // The flag is cleared even with no reserve left. The draw has already stopped the clips, so
    // reload does not refuse as busy.
    if (std::exchange(reloadCutOff_, false) && ammo > 0) return reload();
    HeldWeapon::ready();
}

void Firearm::interrupt() {
    // The routine that lit the flash may have been stopped before it could hide it.
    if (litFlash_) litFlash_->setActive(false);
    if (!isreloading) return;
    reloadCutOff_ = true;
    // The stopped reloadLocked will not reach its own unlock, so switching and climbing are freed
    // here.
    setReloading(false);
}

void Firearm::prepare() {
    const bool asked = rules.readsReloadButton && virtualInput().held(control::reload);
    if (asked && currentammo != clipSize) reload();
}

void Firearm::operate() {
    const bool aiming = pose() == WeaponPose::aiming;
    // When the weapon is lowered or running neither line applies, and the last spread stays.
    if (aiming) inaccuracy = spreadAim;
    if (pose() == WeaponPose::hip) inaccuracy = spreadNormal;
    if (weaponfirer && rules.spreadFollowsPose) weaponfirer->inaccuracy = inaccuracy;

    // Must come before armed is worked out, since feed may clear canfire or begin a reload.
    feed();
    const bool armed = canfire && !isreloading;
    inventory->showAIM(armed && (rules.crossHair == CrossHairRule::always ||
                                 (rules.crossHair == CrossHairRule::atTheHip && !aiming)));
    if (armed && triggerPulled()) fire();
}

void Firearm::feed() {
    if (currentammo > 0) return;
    // Asked again in each frame; reload refuses until the last fire clip has ended.
    if (ammo > 0) return reload();
    canfire = false;
    if (triggerPulled()) clickEmpty();
}

bool Firearm::triggerPulled() const {
    return control::pulled(control::fire) ||
           (rules.autoFires && weaponfirer && weaponfirer->rayCastFirerAutoFireAim);
}

void Firearm::fire() {
    if (!busy() && !isreloading && currentammo > 0) shoot();
}

void Firearm::shoot() {
    fireRays();
    discharge(fireAnim);
    start(ejectshell(shellejectdelay, shellPos));
}

void Firearm::fireRaysFrom(Ref<Object> flash, Ref<Object> smoke, AudioSource* source) {
    start(flashthemuzzle(flash, smoke));
    weaponfirer->fire();
    playFireSound(fireSound, source);
}

float Firearm::discharge(const std::string& clip) {
    const float kick = cosmeticChance().range(rules.kickFrom, rules.kickTo);
    // The kick is negative by default, so it pushes the model back, and moveToPose brings it home
    // over the next frames.
    object().setLocalPosition(object().localPosition() + axis::forward * kick);
    --currentammo;
    if (rules.scalesFireClip) myanimation->state(clip).speed = fireAnimSpeed;
    fired();
    return perform(clip);
}

Routine Firearm::flashthemuzzle(Ref<Object> flash, Ref<Object> smoke) {
    if (smoke) smoke->require<ParticleSystem>().emit(1);
    if (!flash) co_return;
    flash->setLocalEuler({0, 0, cosmeticChance().range(0.0f, 360.0f)});
    flash->setLocalScale(Vec3{pose() == WeaponPose::aiming ? aimedFlashScale : 1});
    flash->setActive(true);
    litFlash_ = flash;
    co_await seconds(flashTime);
    flash->setActive(false);
}

Routine Firearm::ejectshell(float waitTime, Ref<Object> port) {
    if (!shell) co_return;
    co_await seconds(waitTime);
    Rigidbody& body = spawnCase(*port);
    body.addRelativeForce(rules.shellForce);
    body.addRelativeTorque(rules.shellTorque);
}

Routine Firearm::dropSpentCases(float waitTime) {
    constexpr float scatter = 0.012f;  // Metres, or they would fall as one.
    co_await seconds(waitTime);
    // Counted after the wait: with a magazine of 6 and 2 rounds left, 4 cases fall.
    for (int spent = currentammo; spent < clipSize; ++spent) {
        spawnCase(*shellPos).object().translate(cosmeticChance().insideUnitSphere() * scatter);
    }
}

Rigidbody& Firearm::spawnCase(const Object& port) const {
    auto& body = spawn(shell, port.position(), port.rotation()).require<Rigidbody>();
    body.setVelocity(player->require<CharacterController>().velocity());
    return body;
}

void Firearm::reload() {
    if (!busy() && !isreloading && ammo > 0) start(reloadLocked());
}

Routine Firearm::reloadLocked() {
    setReloading(true);
    co_await setreload();
    setReloading(false);
}

void Firearm::setReloading(bool locked) {
    isreloading = locked;
    canaim = !locked || rules.aimsWhileReloading;
    inventory->canswitch = !locked;
    playercontrol->canclimb = !locked;
    if (!locked && inventory->reloadBar) inventory->reloadBar->object().setActive(false);
}

float Firearm::performLoading(const std::string& clip, const AudioClip& sound) {
    const float length = perform(clip, sound);
    // The length is that at speed 1, so a 3 second clip played at 1.5 fills the bar in 2 seconds.
    const float duration = length / myanimation->state(clip).speed;
    if (inventory->reloadBar) inventory->reloadBar->fillOver(duration);
    return length;
}

Routine Firearm::setreload() {
    return changeMagazine(reloadAnim, reloadSound);
}

Routine Firearm::changeMagazine(std::string clip, AudioClip sound) {
    const float length = performLoading(clip, sound);
    start(deactivateShell(length * rules.refillShare));
    // With a length of 2 seconds and a share of 0.5 the rounds go in after 1 second; a reload cut
    // off before that leaves both counts untouched.
    co_await seconds(length * rules.refillShare);
    refill();
    co_await seconds(length * (1 - rules.refillShare));
}

Routine Firearm::deactivateShell(float waitTime) {
    if (!clipShell) co_return;
    clipShell->setActive(false);
    co_await seconds(waitTime);
    clipShell->setActive(true);
}

void Firearm::refill() {
    currentammo = 0;
    loadRounds(clipSize);
}

void Firearm::loadRounds(int count) {
    // A reserve of 12 for an empty magazine of 20 loads 12 and leaves 0.
    count = std::min(count, ammo);
    currentammo += count;
    ammo -= count;
    inventory->UpdateCurrentWeaponAmmo(ammo);
}

}  // namespace game
