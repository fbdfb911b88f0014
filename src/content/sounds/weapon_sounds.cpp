/*
 * Builds the handling noises of weapons and the loops of the powered ones by layering short
 * synthesized parts, each with a gain and a start time. Single sounds go through effect or cue,
 * and loops through drone, which hands the builder the length to fill. The names come from
 * __func__, which has to stay outside the lambdas, where it would name the lambda's own operator
 * instead.
 */
#include "content/sounds/weapon_sounds.h"

#include "content/sounds/foley.h"
#include "content/sounds/mastering.h"

namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

/// A two-stroke motor that fires `hertz` times a second.
Wave twoStroke(const Curve& hertz, float seconds) {
    // The drift keeps the firing rate slightly uneven. Both bands are cut from this one wave, so
    // their strokes stay in step.
    const Wave strokes = saw(hertz * drift(0.04f, 14), seconds);
    return mix({{Wave(strokes).bandPass(420, 2)},
                {Wave(strokes).bandPass(1700, 3), 0.7f},
                {noise(seconds).bandPass(3500), 0.1f}})
        .drive(3);
}

}  // namespace

AudioClip openAction() {
    return effect(__func__, 0.25f, 0.45f, [] {
        return mix({{clack(2000)}, {scrape(1500, 2400, 0.18f), 0.35f, 0.05f}});
    });
}

AudioClip loadRound() {
    return effect(__func__, 0.2f, 0.45f, [] {
        return mix({{scrape(1100, 1900, 0.1f), 0.4f}, {clack(1300), 1, 0.09f}});
    });
}

AudioClip closeAction() {
    return effect(__func__, 0.2f, 0.5f, [] {
        return mix({{clack(1800), 0.4f}, {clack(1000), 1, 0.09f}});
    });
}

AudioClip drawBow() {
    return effect(__func__, 0.6f, 0.35f, [] {
        // The creaks quicken while their band rises, both over the full 0.6 s, as the tension
        // grows.
        return crackle(sweep(60, 220, 0.6f), 0.6f).bandPass(sweep(500, 950, 0.6f), 9);
    });
}

AudioClip switchWeapon() {
    return effect(__func__, 0.3f, 0.35f, [] {
        return mix({{whoosh(1300, 0.26f), 0.6f}, {clack(1400), 1, 0.2f}});
    });
}

AudioClip aim() {
    return effect(__func__, 0.2f, 0.22f, [] {
        return mix({{whoosh(1700, 0.18f)}, {clack(2600), 0.6f, 0.12f}});
    });
}

AudioClip toggle() {
    return effect(__func__, 0.12f, 0.35f, [] {
        return mix({{knock(1900, 0.03f)}, {knock(1400, 0.05f), 0.7f, 0.06f}});
    });
}

AudioClip placeCharge() {
    return cue(__func__, 0.45f, 0.45f, [] {
        // The beeps start at 0.22 s and 0.34 s, after the knock has ended, and the second is over
        // by 0.40 s.
        return mix({{knock(210, 0.14f)}, {beep(2100, 0.06f).repeat(2, 0.12f), 0.35f, 0.22f}});
    });
}

AudioClip pullPin() {
    return effect(__func__, 0.4f, 0.4f, [] {
        return mix({{clack(2300)}, {clang(3300, 0.3f), 0.5f, 0.09f}});
    });
}

AudioClip swing() {
    return effect(__func__, 0.35f, 0.5f, [] { return whoosh(750, 0.35f); });
}

AudioClip knifeSlash() {
    return effect(__func__, 0.3f, 0.5f, [] {
        return mix({{whoosh(2900, 0.2f)}, {clang(4300, 0.22f).envelope(0.03f, 0), 0.15f, 0.07f}});
    });
}

AudioClip lockOnSeeking() {
    return cue(__func__, 0.08f, 0.13f, [] { return beep(1175, 0.08f); });
}

AudioClip lockOnLocked() {
    // Five beeps, 0.08 s apart, start from 0 to 0.32 s; the last ends at 0.38 s, inside the clip.
    return cue(__func__, 0.4f, 0.17f, [] { return beep(1760, 0.06f).repeat(5, 0.08f); });
}

AudioClip chainsawStart() {
    return effect(__func__, 1.2f, 0.6f, [] {
        // The revs flare to 125 and settle at 44, the rate of chainsawIdle, so the idle loop can
        // follow without a jump in pitch. Change the two together.
        const Curve revs = contour({{0, 14}, {0.35f, 125}, {0.9f, 44}});
        return mix({{scrape(600, 1800, 0.3f), 0.6f}, {twoStroke(revs, 1), 1, 0.2f}});
    });
}

AudioClip chainsawIdle() {
    return drone(__func__, 1, 0.35f, [](float seconds) { return twoStroke(44, seconds); });
}

AudioClip chainsawCut() {
    return drone(__func__, 1, 0.5f, [](float seconds) {
        return mix({{twoStroke(165, seconds)}, {crackle(700, seconds).bandPass(2800), 0.5f}});
    });
}

AudioClip minigunSpin() {
    return drone(__func__, 1, 0.3f, [](float seconds) {
        // The noise pulses 38 times a second, a tenth of the 380 Hz whine, so the two sound like
        // one turning part.
        return mix({{saw(380, seconds).bandPass(1500, 2)},
                    {noise(seconds).bandPass(2400, 2).gain(wobble(1, 38)), 0.9f}});
    });
}

AudioClip rocketFlight() {
    return drone(__func__, 1.5f, 0.5f, [](float seconds) {
        return mix(
            {{noise(seconds).bandPass(1300, 0.8f).gain(drift(0.5f, 70))}, {flames(seconds), 0.8f}});
    });
}

}  // namespace content::sounds
