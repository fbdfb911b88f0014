/*
 * Turns bare weapon models into working guns, one function for each kind. Every function follows
 * the same path: the bench adds the gun's component with its sounds, flash and kick, then the
 * spread, range and pellets are set, and the bench is told which case the gun throws out. After
 * that come the parts, clips and sounds that only this kind needs, such as single rounds, a second
 * muzzle or spinning barrels. The helpers write to shared fields of the gun, so a function that
 * wants another value must set it after calling them.
 */
#include "content/templates/weapons/weapon_kinds.h"

#include <algorithm>

#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_names.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/weapon_bench.h"
#include "game/weapons/arsenal/akimbo_shooter.h"
#include "game/weapons/arsenal/machinegun.h"
#include "game/weapons/arsenal/minigun.h"
#include "game/weapons/arsenal/repeaters.h"
#include "game/weapons/arsenal/revolver.h"
#include "game/weapons/arsenal/shield.h"
#include "game/weapons/arsenal/thumper.h"
#include "game/weapons/sniper_zoom_controller.h"

namespace content {

using namespace engine;
using namespace game;
namespace clip = weapons::clip;
namespace part = weapons::part;
using sounds::Gun;

namespace {

/// Metres that a ray may stray for each metre ahead, at the hip and aimed, and how far it goes.
struct Ballistics {
    // At 0.016 a ray may be off by 0.016 * 100 = 1.6 metres at the default range.
    float hip, aimed;
    float range = 100;
    int pellets = 1;
};

// Call this once for each gun, after the bench has made it: the force is divided in place, so a
// second call would divide it again. With 9 pellets each one carries a ninth of the force, and a
// full hit pushes as hard as a single bullet would. The current inaccuracy starts at the hip
// value.
void setBallistics(Firearm& gun, Ballistics ballistics) {
    gun.inaccuracy = gun.spreadNormal = ballistics.hip;
    gun.spreadAim = ballistics.aimed;
    gun.range = ballistics.range;
    gun.projectilecount = ballistics.pellets;
    gun.force /= static_cast<float>(ballistics.pellets);
}

// For guns whose action is worked between shots. The case leaves 0.2 after the shot unless the
// caller sets another delay afterwards.
void setAction(Repeater& gun, const AudioClip& sound) {
    gun.pumpAnim = clip::cycle;
    gun.pumpSound = sound;
    gun.shellejectdelay = 0.2f;
}

template <std::size_t count>
void findRounds(const WeaponBench& bench, std::array<Ref<Object>, count>& rounds) {
    // The length comes from the gun's own array, so `part::rounds` must name at least that many
    // parts. Index i in the array stands for the i-th named round in the model.
    for (std::size_t i = 0; i < count; ++i) rounds[i] = bench.model.part(part::rounds[i]);
}

}  // namespace

void fitPistol(const WeaponBench& bench) {
    auto& gun = bench.firearm<genericShooter>(Gun::pistol, {.flash = 0.2f, .kick = 0.9f});
    setBallistics(gun, {.hip = 0.008f, .aimed = 0.001f});
    bench.eject(gun, weapons::pistolCase());
    gun.clipShell = bench.model.part(part::magazine);
}

void fitAssaultRifle(const WeaponBench& bench) {
    auto& gun = bench.firearm<genericShooter>(Gun::assaultRifle, {.flash = 0.3f, .kick = 0.45f});
    setBallistics(gun, {.hip = 0.016f, .aimed = 0.003f, .range = 160});
    bench.eject(gun, weapons::rifleCase());
    gun.clipShell = bench.model.part(part::magazine);
}

void fitSniperRifle(const WeaponBench& bench) {
    auto& gun = bench.firearm<sniper>(Gun::sniperRifle, {.flash = 0.4f, .kick = 1.6f});
    // Its spread is fixed at each draw, by the pose that it was put away in: so both are alike.
    setBallistics(gun, {.hip = 0.0004f, .aimed = 0.0004f, .range = 400});
    setAction(gun, sounds::bolt());
    // Must stay below `setAction`, which would put the delay back to 0.2.
    gun.shellejectdelay = 0.6f;
    bench.eject(gun, weapons::rifleCase());
    gun.clipShell = bench.model.part(part::magazine);
    bench.model.root.add<SniperZoomController>();
}

void fitShotgun(const WeaponBench& bench) {
    auto& gun = bench.firearm<shotgun>(Gun::shotgun, {.flash = 0.45f, .kick = 2.6f});
    // Nine pellets, each straying up to 0.045 * 60 = 2.7 metres at full range from the hip, or
    // 0.028 * 60 = 1.68 aimed.
    setBallistics(gun, {.hip = 0.045f, .aimed = 0.028f, .range = 60, .pellets = 9});
    setAction(gun, sounds::pump());
    bench.eject(gun, weapons::shotgunShell());
    gun.handshell = bench.model.part(part::load);
    // The reload is split into an opening clip, one that loads a shell and a closing one, instead
    // of a single magazine change. That is why this gun has a loose shell for the hand and no
    // `clipShell`.
    gun.toreloadAnim = clip::open;
    gun.reloadonceAnim = clip::loadShell;
    gun.reloadlastAnim = clip::close;
    gun.reloadonceSound = sounds::loadRound();
    gun.reloadlastSound = sounds::pump();
}

void fitRevolver(const WeaponBench& bench) {
    auto& gun = bench.firearm<revolver>(Gun::revolver, {.flash = 0.3f, .kick = 2.2f});
    setBallistics(gun, {.hip = 0.008f, .aimed = 0.0008f, .range = 130});
    bench.eject(gun, weapons::pistolCase());
    findRounds(bench, gun.bullets);
    // The copy does not check the size of its target: `chamberAnims` needs room for every clip in
    // `loadChamber`.
    std::ranges::copy(clip::loadChamber, gun.chamberAnims.begin());
    gun.toreloadAnim = clip::open;
    gun.reloadlastAnim = clip::close;
    gun.toreloadSound = sounds::openAction();
    gun.reloadonceSound = sounds::loadRound();
    gun.reloadlastSound = sounds::closeAction();
}

void fitTwinPistols(const WeaponBench& bench) {
    // Kept in a constant because the left muzzle, which is fitted by hand below, must flash as
    // strongly as the one the bench makes.
    constexpr Report report{.flash = 0.2f, .kick = 0.55f};
    auto& gun = bench.firearm<akimboShooter>(Gun::akimbo, report);
    setBallistics(gun, {.hip = 0.016f, .aimed = 0.008f});
    bench.eject(gun, weapons::pistolCase());
    // From here on the left pistol gets what it needs to fire apart from the right one: its clip,
    // sound source, flash, smoke and shell port.
    gun.fireAnim2 = clip::fireLeft;
    gun.fireAudioSource2 = addSoundSource(bench.model.root);
    gun.muzzle2 = bench.addFlash(part::leftMuzzle, report.flash);
    gun.muzzlesmoke2 = bench.addSmoke(part::leftMuzzle);
    gun.shellPos2 = bench.addPort(part::leftShellPort);
}

void fitMachineGun(const WeaponBench& bench) {
    auto& gun = bench.firearm<machinegun>(Gun::machineGun, {.flash = 0.4f, .kick = 0.5f});
    setBallistics(gun, {.hip = 0.026f, .aimed = 0.008f, .range = 180});
    bench.eject(gun, weapons::rifleCase());
    // The rounds are separate parts of the model, so the gun can handle each of them by itself.
    findRounds(bench, gun.bullets);
    gun.reload2Anim = clip::shortReload;
    // The short reload borrows the battle rifle's sound, while the bench supplies the machine
    // gun's own set.
    gun.reload2Sound = sounds::gun(Gun::battleRifle).reload;
}

void fitMinigun(const WeaponBench& bench) {
    auto& gun = bench.firearm<minigun>(Gun::minigun, {.flash = 0.45f, .kick = 0.25f});
    // Both spreads are equal, so aiming does not make the minigun more accurate: 0.018 * 160 =
    // 2.88 metres at full range either way.
    setBallistics(gun, {.hip = 0.018f, .aimed = 0.018f, .range = 160});
    bench.eject(gun, weapons::rifleCase());
    gun.barrels = bench.model.part(part::barrels);
    gun.barrelrotatedirection = {0, 0, 1.2f};  // Any faster, and six barrels seem to stand still.
    gun.servosound = sounds::minigunSpin();
    gun.servoAudioSource = addSoundSource(bench.model.root);
    // The spin lasts as long as the barrels turn, so its sound has to repeat; it runs at half
    // volume on a source of its own.
    gun.servoAudioSource->loop = true;
    gun.servoAudioSource->volume = 0.5f;
}

void fitBlaster(const WeaponBench& bench) {
    auto& gun = bench.firearm<blaster>(Gun::blaster, {.flash = 0.45f, .kick = 2.2f});
    // Each of the 8 pellets gets an eighth of the force.
    setBallistics(gun, {.hip = 0.036f, .aimed = 0.02f, .range = 80, .pellets = 8});
    setAction(gun, sounds::pump());
    bench.eject(gun, weapons::shotgunShell());
    gun.clipShell = bench.model.part(part::magazine);
}

void fitThumper(const WeaponBench& bench) {
    constexpr Report report{.flash = 0.4f, .kick = 3.6f};
    auto& gun = bench.firearm<Thumper>(Gun::thumper, report);
    setBallistics(gun, {.hip = 0.045f, .aimed = 0.03f, .range = 70, .pellets = 12});
    bench.eject(gun, weapons::shotgunShell());
    // Set directly, since this gun does not go through `setAction` and so has no pump clip or
    // sound from it.
    gun.shellejectdelay = 0.4f;
    // The second barrel repeats the report's flash, so both look alike when they fire.
    gun.muzzleLeft = bench.addFlash(part::leftMuzzle, report.flash);
    gun.muzzlesmokeleft = bench.addSmoke(part::leftMuzzle);
    gun.reload2Anim = clip::shortReload;
    gun.reload2Sound = sounds::loadRound();
}

void fitShield(const WeaponBench& bench) {
    // The gun held beside the shield uses the pistol's sounds, flash, kick and case. Only its
    // spread differs: 0.014, whether aimed or not.
    auto& gun = bench.firearm<shield>(Gun::pistol, {.flash = 0.2f, .kick = 0.9f});
    setBallistics(gun, {.hip = 0.014f, .aimed = 0.014f});
    bench.eject(gun, weapons::pistolCase());
    gun.guardAnim = clip::guard;
    gun.unguardAnim = clip::unguard;
}

}  // namespace content
