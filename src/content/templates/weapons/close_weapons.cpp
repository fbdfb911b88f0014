/*
 * Fits out the weapons that work at arm's length. The knife, the bat and the flashlight share one
 * setup for strikes, and then add or replace what is their own. The chainsaw is built separately:
 * its running sounds sit on the weapon, while the harm is done by a trigger sphere at the tip of
 * the blade, which carries its own sparks, blood and sound source.
 */
#include "content/templates/weapons/weapon_kinds.h"

#include "content/models/effects/particles.h"
#include "content/models/palette.h"
#include "content/models/weapons/weapon_names.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/weapon_bench.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "game/core/layers.h"
#include "game/weapons/arsenal/chainsaw.h"
#include "game/world/triggerdamage.h"

namespace content {

using namespace engine;
using namespace game;
namespace clip = weapons::clip;
namespace part = weapons::part;

namespace {

// `Weapon` must have the melee fields set here. Callers may change them on the returned reference,
// as the flashlight does with its ready sound.
template <class Weapon>
Weapon& addStriker(const WeaponBench& bench, const AudioClip& swing) {
    auto& weapon = bench.held<Weapon>();
    weapon.speed = 2;
    // Cleared after `held`, so that nothing which that call may have put there remains.
    weapon.meleeweapon = {};
    weapon.readySound = sounds::switchWeapon();
    weapon.fireSounds = {swing};
    weapon.fireAnims.assign(clip::strikes.begin(), clip::strikes.end());
    return weapon;
}

/// An emitter that is silent until a hazard gives it a rate.
Object& addChaff(Object& parent, std::string name, ParticleStyle style) {
    style.burst = 0;
    style.loops = true;
    return effects::addUpward(parent, std::move(name), std::move(style)).object();
}

// Builds the hazard on an outlet at the muzzle part, so it moves with the saw. The collider is a
// trigger: it notices what it overlaps but does not push it away.
triggerdamage& addBladeHazard(const WeaponBench& bench) {
    Object& tip = bench.addOutlet(part::muzzle, 1.2f);
    // The layer of the player's shots, which never meet the player.
    tip.setLayer(layer::projectile);
    tip.add<SphereCollider>(0.7f).setTrigger(true);
    auto& hazard = tip.add<triggerdamage>();
    hazard.damage = 120;
    // Both emitters are made with a rate of 0, and the hazard holds on to them so that it can
    // raise the rate on contact.
    hazard.particles = addChaff(tip, "Sparks", effects::sparks(0, 5));
    hazard.bloodparticles = addChaff(tip, "Blood", effects::spray(palette::blood, 0, 3));
    hazard.impactsound = sounds::meleeHit();
    hazard.myAudioSource = addSoundSource(tip);
    return hazard;
}

}  // namespace

void fitKnife(const WeaponBench& bench) {
    auto& weapon = addStriker<knife>(bench, sounds::knifeSlash());
    // The knife has a second grip with its own strikes and its own clip for putting it away; the
    // two switch clips lead from one grip to the other.
    weapon.fireAnimsB.assign(clip::reversedStrikes.begin(), clip::reversedStrikes.end());
    weapon.hideB = clip::reversedHide;
    weapon.switchA = clip::toForward;
    weapon.switchB = clip::toReversed;
}

void fitBaseballBat(const WeaponBench& bench) {
    addStriker<baseballbat>(bench, sounds::swing());
}

void fitFlashlight(const WeaponBench& bench) {
    // Replaces the ready sound that `addStriker` has just set.
    addStriker<flashlight>(bench, sounds::swing()).readySound = sounds::toggle();
    auto& beam = bench.addOutlet(part::muzzle, 6).add<PointLight>();
    beam.color = palette::lamp;
    beam.intensity = 0.5f;
    beam.range = 6;
}

void fitChainsaw(const WeaponBench& bench) {
    auto& saw = bench.held<chainsaw>();
    saw.meleeweapon = {};
    saw.readySound = sounds::chainsawStart();
    saw.idleSound = sounds::chainsawIdle();
    saw.fireSound = sounds::chainsawCut();
    // `held` must already have supplied this source. It loops so that the cutting sound lasts as
    // long as the saw is at work.
    saw.fireAudioSource->loop = true;
    saw.blade = bench.model.part(part::chain).getInChildren<MeshRenderer>(Search::all);
    // The weapon keeps the hazard itself, and through it can reach the trigger at the tip.
    saw.bladecollider = addBladeHazard(bench);
}

}  // namespace content
