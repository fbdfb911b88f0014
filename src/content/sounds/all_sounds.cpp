/*
 * Gathers the game's sound clips into one flat list, in the order interface, weapons, world, music
 * and voices. Sounds that belong to an enumeration are collected by walking its values, and the
 * rest are named by hand. A new sound function outside those enumerations is therefore missing
 * from the list until it is added here.
 */
#include "content/sounds/all_sounds.h"

#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/sounds/voices.h"
#include "content/sounds/weapon_sounds.h"
#include "content/sounds/world_sounds.h"

namespace content::sounds {
namespace {

using Clips = std::vector<engine::AudioClip>;

// `more` must be a different vector from `list`, since inserting a vector's own range into itself
// is not allowed.
void append(Clips& list, const Clips& more) {
    list.insert(list.end(), more.begin(), more.end());
}

template <class Kind, class Action>
void forEachUpTo(Kind last, Action action) {
    // Includes `last` itself: if its value is 2, the action runs for 0, 1 and 2. The enumeration
    // has to start at 0 without gaps, and `last` must equal its highest value.
    for (int kind = 0; kind <= static_cast<int>(last); ++kind) action(static_cast<Kind>(kind));
}

void addWeapons(Clips& all) {
    forEachUpTo(Gun::last, [&](Gun kind) {
        const GunSounds sounds = gun(kind);
        // Nothing removes duplicates, so a clip that two guns share is listed twice.
        append(all, {sounds.fire, sounds.reload, sounds.ready, sounds.empty});
    });
    append(all, {openAction(),    loadRound(),    closeAction(), pump(),          bolt(),
                 drawBow(),       switchWeapon(), aim(),         toggle(),        placeCharge(),
                 pullPin(),       swing(),        knifeSlash(),  lockOnSeeking(), lockOnLocked(),
                 chainsawStart(), chainsawIdle(), chainsawCut(), minigunSpin(),   rocketFlight()});
}

void addWorld(Clips& all) {
    forEachUpTo(Surface::last, [&](Surface surface) { append(all, bulletImpacts(surface)); });
    // The loop holds plain function names, which works only while they all have the same
    // signature. bulletImpacts() takes a surface and so needs the loop above.
    for (const auto takes : {ricochets, shellDrops, explosions, knocks, footsteps})
        append(all, takes());
    append(all, {jump(), land(), meleeHit(), arrowHit(), fireBurst(), crateBreak(), glassBreak(),
                 splash(), doorLatch(), pickUp(), walkLoop(), runLoop(), crouchLoop(), climbLoop(),
                 gallopLoop(), wind(), burning(), flowingWater(), doorSlide()});
    append(all, {jeepEngine(), truckEngine(), tankEngine(), rotor(), turretServo(), jetFlyBy(),
                 bombWhistle()});
}

void addVoices(Clips& all) {
    for (const auto takes : {playerHurts, soldierHurts, soldierDeaths, radioVoices})
        append(all, takes());
    all.push_back(gameOverVoice());
    forEachUpTo(Animal::last, [&](Animal kind) {
        const AnimalSounds sounds = animal(kind);
        append(all, {sounds.call, sounds.attack, sounds.death});
        // An animal has several hurt sounds, already in a list, so they cannot join the braces
        // above, which take single clips.
        append(all, sounds.hurts);
    });
}

}  // namespace

Clips allSounds() {
    Clips all{buttonClick(), purchase(),    refusal(),        claimReward(),
              giftPopUp(),   collectStar(), typewriterTick(), wheelTick(),
              wheelWin(),    alert(),       lowHealthAlarm(), menuTheme()};
    addWeapons(all);
    addWorld(all);
    append(all, {combatTheme(), introTheme(), victorySting(), gameOverSting()});
    addVoices(all);
    return all;
}

}  // namespace content::sounds
