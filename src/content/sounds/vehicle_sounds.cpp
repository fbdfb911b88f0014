/*
 * Makes the running noises of vehicles and two passing sounds from the air. Engines, rotor and
 * servo are drones, so their recipes must stay steady and make as many seconds as they are asked
 * for. The three engines share pistons and differ in firing rate and added layers. The jet and the
 * bomb are effects whose movement comes from curves over a fixed length.
 */
#include "content/sounds/vehicle_sounds.h"

#include "content/sounds/foley.h"
#include "content/sounds/mastering.h"

namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

/// Four cylinders that fire `hertz` times a second between them, and their valves.
Wave pistons(float hertz, float seconds) {
    // One lope spans four firings, a full round of the cylinders. At 68, 46 and 34 Hz that makes
    // 34, 23 and 17 whole lopes in a loop of 2 s, so the rhythm carries on across the join.
    const Curve lope = wobble(0.35f, hertz / 4);
    return mix({{saw(hertz, seconds).lowPass(hertz * 11, 2).gain(lope * drift(0.2f, 30))},
                {square(hertz / 2, seconds).lowPass(hertz * 4), 0.4f},
                {noise(seconds).bandPass(1300).gain(wobble(1, hertz) * lope), 0.35f}})
        .drive(2);
}

}  // namespace

AudioClip jeepEngine() {
    return drone(__func__, 2, 0.4f, [](float seconds) { return pistons(68, seconds); });
}

AudioClip truckEngine() {
    return drone(__func__, 2, 0.45f, [](float seconds) {
        return mix({{pistons(46, seconds)}, {sine(1480, seconds), 0.015f}});
    });
}

AudioClip tankEngine() {
    return drone(__func__, 2, 0.55f, [](float seconds) {
        // The loop of 2 s holds 16 whole links, so the clatter stays even where it joins; keep the
        // length a multiple of this.
        constexpr float link = 0.125f;
        const Wave tracks =
            clack(620).repeat(static_cast<int>(seconds / link), link).gain(drift(0.5f, 8));
        const Wave squeal = noise(seconds).bandPass(drift(0.1f, 3) * 2300, 30);
        return mix({{pistons(34, seconds)}, {tracks, 0.55f}, {squeal, 0.1f}});
    });
}

AudioClip rotor() {
    return drone(__func__, 2, 0.6f, [](float seconds) {
        constexpr float blade = 1.0f / 12;
        Wave slap = mix({{thump(62, 0.1f)}, {burst(520, 0.08f), 0.9f}});
        return mix({{slap.repeat(static_cast<int>(seconds / blade), blade)},
                    {noise(seconds).lowPass(900).gain(wobble(0.5f, 1 / blade)), 0.35f},
                    {noise(seconds, 1).bandPass(3900, 25), 0.07f}});
    });
}

AudioClip turretServo() {
    return drone(__func__, 1, 0.25f, [](float seconds) {
        return mix({{saw(wobble(0.01f, 6) * 170, seconds).bandPass(850, 2)},
                    {noise(seconds).bandPass(2100, 4), 0.25f}});
    });
}

AudioClip jetFlyBy() {
    constexpr float length = 5;
    return effect(__func__, length, 0.85f, [] {
        // The pitch drops to 0.45 between 1.4 and 2.7 s, around the loudest moment at 2 s, as it
        // does when a jet passes. The low rumble is left unshifted.
        const Curve doppler = contour({{1.4f, 1}, {2.7f, 0.45f}});
        const Curve nearness = contour({{0, 0.02f}, {1.2f, 0.2f}, {2, 1}, {3, 0.5f}, {length, 0}});
        return mix({{noise(length).lowPass(doppler * 3600)},
                    {noise(length, 1).lowPass(190).gain(drift(0.5f, 24)), 0.9f},
                    {noise(length, 2).bandPass(doppler * 4600, 28), 0.45f}})
            .gain(nearness);
    });
}

AudioClip bombWhistle() {
    constexpr float length = 1.6f;
    return effect(__func__, length, 0.35f, [] {
        // Tone and noise share this curve, so the hiss stays centred on the whistle as it falls.
        const Curve fall = sweep(2500, 850, length);
        return mix({{sine(fall, length)}, {noise(length).bandPass(fall, 12), 0.8f}})
            .envelope(1, 0.1f);
    });
}

}  // namespace content::sounds
