/*
 * Builds the fire, reload, ready and empty clips of a weapon from a few numbers per gun. The
 * switch in gun picks a Report or a recipe for the shot, a Feed for the reload and the ring of the
 * gun's parts. Then firearm or special turns the shot into a clip, and handled adds the other
 * three, which depend on the feed and the ring alone. The feeds are timed to end within the 1.5 s
 * that handled gives a reload.
 */
#include "content/sounds/weapon_sounds.h"

#include "content/sounds/foley.h"
#include "content/sounds/mastering.h"

// The guns' half of weapon_sounds.h: each gun's report and its feed, and the actions worked
// between shots, which share the feeds' racking sound.
namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

/// The bang of a cartridge: a crack, a body and a tail.
struct Report {
    // The gun table fills these by position, so their order matters. This one also seeds the
    // bang's noise.
    float crackHertz;
    float bodyHertz;
    float bodySeconds;
    float seconds;  ///< With the tail.
    float peak = 0.8f;
};

Wave bang(const Report& report) {
    // Guns with different cracks get different noise. The three noise layers use seed, seed + 1
    // and seed + 2, so that no two of them share it.
    const int seed = static_cast<int>(report.crackHertz);
    const Wave near =
        mix({{burst(report.crackHertz, 0.04f, seed)},
             {boom(report.crackHertz * 2, report.bodyHertz * 4, report.bodySeconds, seed + 1)},
             {thump(report.bodyHertz, report.bodySeconds * 0.9f), 0.75f}})
            .drive(3);
    const Wave tail = boom(report.crackHertz * 0.9f, 480, report.seconds, seed + 2)
                          .gain(drift(0.35f, 17))
                          .envelope(0.03f, 0);
    // The last layer is a muffled echo of the shot after a fifth of the length, 0.09 s for the
    // pistol's 0.45 s. It filters a copy because lowPass changes the wave it is called on, and
    // near is const.
    return mix({{near}, {tail, 0.32f}, {Wave(near).lowPass(900), 0.08f, report.seconds / 5}});
}

// A bang with a motor on top, whose band falls from three times hertz to half of it: from 3300 to
// 550 Hz for the rocket launcher.
Wave launch(float hertz, float seconds) {
    const Wave motor = noise(seconds)
                           .bandPass(sweep(hertz * 3, hertz / 2, seconds), 0.9f)
                           .gain(drift(0.5f, 60) * sweep(1, 0.15f, seconds))
                           .envelope(0.06f, seconds / 2);
    return mix({{bang({hertz, 52, 0.3f, seconds})}, {motor, 0.7f}});
}

Wave twang(float hertz) {
    return mix({{pluck(hertz, 0.4f).decay()},
                {knock(hertz * 2, 0.08f), 0.7f},
                {whoosh(2600, 0.25f), 0.35f}});
}

Wave pulse() {
    // The buzz sinks from 2400 to 130 Hz in its first 0.22 s. The echo follows the drive, so the
    // repeats are not distorted together with the first sound.
    return mix({{saw(sweep(2400, 130, 0.22f) * wobble(0.2f, 170), 0.35f).lowPass(5000).decay()},
                {thump(75, 0.2f), 0.7f}})
        .drive(2)
        .echo(0.09f, 0.35f);
}

/// The ways of feeding a weapon. `hertz` is the ring of its parts: lower is heavier.
using Feed = Wave (*)(float hertz);

// The part slides back, stops at 0.09 s, and slams home at 0.22 s with the lower and louder clack.
// That clack lasts 0.08 s, so a rack needs 0.3 s in all.
Wave rack(float hertz) {
    return mix({{scrape(hertz, hertz * 1.6f, 0.1f), 0.35f},
                {clack(hertz * 1.2f), 0.6f, 0.09f},
                {clack(hertz * 0.85f), 1, 0.22f}});
}

// Release, slide out, a pause for the hand, slide in, and a heavy clack at 0.77 s, just as the
// second scrape ends. The rack's last clack falls at 1.15 + 0.22 = 1.37 s and is over by 1.45 s,
// inside the 1.5 s clip; moving the rack later would cut it.
Wave magazine(float hertz) {
    return mix({{clack(hertz * 1.4f), 0.5f},
                {scrape(hertz * 1.3f, hertz * 0.7f, 0.18f), 0.3f, 0.06f},
                {whoosh(900, 0.35f), 0.12f, 0.3f},
                {scrape(hertz * 0.7f, hertz, 0.12f), 0.3f, 0.66f},
                {clack(hertz * 0.6f), 1, 0.77f},
                {rack(hertz), 0.9f, 1.15f}});
}

Wave belt(float hertz) {
    return mix({{clack(hertz), 0.7f},
                {clang(hertz * 2.3f, 0.07f).repeat(9, 0.055f).gain(drift(0.7f, 19)), 0.3f, 0.25f},
                {clack(hertz * 0.5f), 1, 0.88f},
                {rack(hertz), 0.9f, 1.15f}});
}

Wave rounds(float hertz) {
    return mix({{clack(hertz), 0.7f},
                {knock(hertz * 0.6f, 0.06f).repeat(4, 0.2f), 0.55f, 0.3f},
                {rack(hertz * 0.8f), 1, 1.15f}});
}

// Unlike the magazine, belt and rounds, this feed has no rack. The load slides in with a rising
// scrape until 0.9 s, where it lands with a knock at a fifth of the ring: 120 Hz for the tank
// gun's 600.
Wave tube(float hertz) {
    return mix({{clack(hertz), 0.6f},
                {scrape(hertz * 0.4f, hertz, 0.6f), 0.45f, 0.3f},
                {knock(hertz / 5, 0.25f), 1, 0.9f},
                {clack(hertz * 0.8f), 0.8f, 1.35f}});
}

Wave cell(float hertz) {
    return mix({{clack(hertz), 0.8f},
                {clack(hertz * 0.6f), 1, 0.5f},
                {sine(sweep(250, 2800, 0.7f), 0.7f).envelope(0.4f, 0.1f), 0.25f, 0.6f},
                {beep(1900, 0.08f), 0.25f, 1.35f}});
}

Wave string(float hertz) {
    return mix({{whoosh(1200, 0.3f), 0.3f},
                {crackle(sweep(30, 110, 0.8f), 0.8f).bandPass(hertz, 8), 0.5f, 0.35f},
                {knock(hertz, 0.08f), 0.8f, 1.3f}});
}

// The recipes capture by value, so they stay valid after this function returns. In ready the rack
// starts at 0.14 s and ends at 0.44 s, just within its 0.45 s clip.
GunSounds handled(const std::string& name, AudioClip fire, Feed feed, float hertz) {
    const auto ready = [=] { return mix({{whoosh(1100, 0.22f), 0.25f}, {rack(hertz), 1, 0.14f}}); };
    return {.fire = std::move(fire),
            .reload = effect(name + "Reload", 1.5f, 0.5f, [=] { return feed(hertz); }),
            .ready = effect(name + "Ready", 0.45f, 0.4f, ready),
            .empty = effect(name + "Empty", 0.25f, 0.35f,
                            [=] { return clack(hertz * 1.5f).reverb(0.3f, 0.1f); })};
}

GunSounds firearm(const std::string& name, const Report& report, Feed feed, float hertz) {
    const auto fire = [=] { return mix({{bang(report)}, {clack(hertz), 0.15f, 0.05f}}); };
    return handled(name, effect(name + "Fire", report.seconds, report.peak, fire), feed, hertz);
}

// For shots that are not a plain bang. The seconds are the clip's length, so a recipe with a
// length of its own, such as launch, should be given the same figure.
GunSounds special(const std::string& name, float seconds, Recipe fire, Feed feed, float hertz) {
    return handled(name, effect(name + "Fire", seconds, 0.75f, std::move(fire)), feed, hertz);
}

AudioClip flameJet() {
    // A held weapon needs a loop, so this is a drone. The name follows the pattern that firearm
    // and special build: the weapon's name and Fire.
    return drone("flamethrowerFire", 2, 0.65f, [](float seconds) {
        return mix(
            {{flames(seconds)}, {noise(seconds, 2).bandPass(drift(0.3f, 9) * 900, 0.6f), 0.5f}});
    });
}

}  // namespace

GunSounds gun(Gun kind) {
    using enum Gun;
    switch (kind) {
        case pistol:
            return firearm("pistol", {2500, 165, 0.08f, 0.45f}, magazine, 2100);
        case assaultRifle:
            return firearm("assaultRifle", {4000, 100, 0.13f, 0.85f, 0.7f}, magazine, 1600);
        case sniperRifle:
            return firearm("sniperRifle", {3600, 62, 0.36f, 1.9f, 0.9f}, magazine, 1300);
        case slugger:
            return firearm("slugger", {1250, 72, 0.24f, 0.9f}, magazine, 1050);
        case shotgun:
            return firearm("shotgun", {1700, 66, 0.34f, 1.1f, 0.9f}, rounds, 1200);
        case revolver:
            return firearm("revolver", {2300, 88, 0.25f, 1.2f, 0.85f}, rounds, 2400);
        case akimbo:
            return firearm("akimbo", {2800, 180, 0.07f, 0.38f, 0.65f}, magazine, 2500);
        case machineGun:
            return firearm("machineGun", {1900, 66, 0.24f, 0.8f, 0.75f}, belt, 1250);
        case minigun:
            return firearm("minigun", {2450, 115, 0.08f, 0.3f, 0.6f}, belt, 1000);
        case blaster:
            return firearm("blaster", {1400, 54, 0.42f, 1.3f, 0.9f}, magazine, 900);
        case carbine:
            return firearm("carbine", {4400, 110, 0.12f, 0.8f}, magazine, 1850);
        case battleRifle:
            return firearm("battleRifle", {3700, 92, 0.15f, 0.9f}, magazine, 1400);
        case enemyRifle:
            return firearm("enemyRifle", {1500, 145, 0.1f, 0.8f, 0.4f}, magazine, 1500);
        case mountedGun:
            return firearm("mountedGun", {2400, 56, 0.22f, 0.8f, 0.7f}, belt, 800);
        case tankGun:
            return firearm("tankGun", {950, 40, 0.75f, 2.4f, 0.9f}, tube, 600);
        case thumper:
            return special(
                "thumper", 0.5f,
                [] {
                    return mix({{knock(170, 0.3f)}, {bang({700, 70, 0.14f, 0.5f}), 0.7f}});
                },
                tube, 1300);
        case rocketLauncher:
            return special(
                "rocketLauncher", 1.5f, [] { return launch(1100, 1.5f); }, tube, 950);
        case missile:
            return special(
                "missile", 1.8f, [] { return launch(1900, 1.8f); }, tube, 750);
        case pulser:
            return special("pulser", 0.55f, pulse, cell, 1900);
        case crossbow:
            return special(
                "crossbow", 0.4f,
                [] {
                    return mix({{clack(1500)}, {twang(150), 1, 0.01f}});
                },
                string, 1100);
        case bow:
            return special(
                "bow", 0.4f, [] { return twang(98); }, string, 700);
        case flamethrower:
            // This calls handled directly because its fire clip is already made, as a loop.
            return handled("flamethrower", flameJet(), tube, 1500);
    }
    return {};
}

AudioClip pump() {
    // The clip takes its name from the function, so renaming the function renames the clip. Inside
    // the lambda, __func__ would name the lambda's own call operator.
    return effect(__func__, 0.34f, 0.55f, [] { return rack(1000); });
}

AudioClip bolt() {
    return effect(__func__, 0.65f, 0.5f, [] {
        // At 0.7 of its speed, the rack's last clack moves from 0.22 to about 0.31 s, so it falls
        // at about 0.47 s in this clip.
        return mix({{clack(1900), 0.5f}, {rack(1400).speed(0.7f), 1, 0.16f}});
    });
}

}  // namespace content::sounds
