/*
 * Builds the sounds of impacts, movement and surroundings from a few shared recipes. Functions
 * such as step, hitWood and shatter make a bare wave for a take number, which varies pitch and
 * noise; the public functions give it a name, a length and a peak. Several recipes are reused
 * inside others, so a change to step is heard in footsteps, gaits, jumps, landings and knocks
 * alike. Loops go through cycle when they have a beat and through drone when they are continuous.
 */
#include "content/sounds/world_sounds.h"

#include "content/sounds/foley.h"
#include "content/sounds/mastering.h"
#include "engine/audio/synth/sequencer.h"
#include "engine/math/random.h"

namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

/// Many small sounds, pitched between two frequencies, at random times within `seconds`.
Wave scatter(const Instrument& grain, float lowHertz, float highHertz, int count, float seconds,
             int seed) {
    // The seed picks the pattern, so callers pass their take number to make takes differ.
    Random random(static_cast<std::uint64_t>(seed));
    Wave wave;
    for (int i = 0; i < count; ++i) {
        const float along = random.value();
        const float hertz = random.range(lowHertz, highHertz);
        // A grain may start near the end of `seconds` and ring up to 0.14 s beyond it, which is
        // why shatter and plunge pass 0.1 s less than their own length.
        wave.add(grain(hertz, random.range(0.04f, 0.14f)), along * seconds, random.value());
    }
    return wave;
}

Wave bubble(float hertz, float seconds) {
    return sine(sweep(hertz, hertz * 1.7f, seconds), seconds).decay().envelope(0.003f, 0);
}

Wave shatter(float seconds, int take) {
    // The count follows the length to keep the density even: a 0.3 s impact gets 18 shards.
    const int shards = static_cast<int>(seconds * 60);
    return mix(
        {{burst(5200, seconds / 3, take)},
         {scatter(clang, 2400, 6500, shards, seconds - 0.1f, take).gain(sweep(1, 0.1f, seconds)),
          0.8f}});
}

Wave plunge(float seconds, int take) {
    return mix({{burst(2300, seconds, take).envelope(0.015f, 0)},
                {bubble(240 * shade(take), 0.12f), 0.7f},
                {scatter(bubble, 500, 1700, 14, seconds - 0.1f, take).decay(), 0.6f, 0.04f}});
}

/// A boot on grit: heel, then toe.
Wave step(int take) {
    // The grit starts at 0.04 s and lasts 0.17 s, which makes 0.21 s, the length of a footstep
    // clip. Lengthening it means lengthening that clip too.
    return mix({{thump(85 * shade(take), 0.08f), 0.8f},
                {burst(700 * shade(take), 0.08f, take), 0.7f},
                {debris(2600 * shade(take), 0.17f, take), 0.7f, 0.04f}});
}

Wave rung(int take) {
    return mix({{clang(430 * shade(take), 0.25f)}, {step(take), 0.7f}});
}

AudioClip gait(std::string name, float stride, float peak, Wave (*footfall)(int)) {
    // Four footfalls use takes 0, 2, 1 and 2 at uneven gains, so the loop doesn't sound like one
    // step repeated. With the walk's stride of 0.48 s they fall at 0, 0.48, 0.96 and 1.44 s, and
    // the loop lasts 1.92 s, leaving a full stride before the first returns.
    return cycle(std::move(name), 4 * stride, peak, [=] {
        return mix({{footfall(0)},
                    {footfall(2), 0.8f, stride},
                    {footfall(1), 1, 2 * stride},
                    {footfall(2), 0.85f, 3 * stride}});
    });
}

Wave hitDirt(int take) {
    return mix({{thump(105 * shade(take), 0.1f)},
                {burst(800, 0.1f, take)},
                {debris(2400, 0.3f, take), 0.5f}});
}

Wave hitConcrete(int take) {
    return mix({{burst(2600 * shade(take), 0.05f, take)},
                {thump(190, 0.06f), 0.5f},
                {debris(3600, 0.3f, take), 0.6f}});
}

Wave hitWood(int take) {
    return mix({{knock(280 * shade(take), 0.15f)}, {debris(1800, 0.3f, take), 0.45f}});
}

Wave hitMetal(int take) {
    return mix({{burst(4200, 0.03f, take)}, {clang(1050 * shade(take), 0.3f), 0.8f}});
}

Wave hitFlesh(int take) {
    return mix({{thump(90 * shade(take), 0.14f)}, {boom(2200, 350, 0.25f, take), 0.7f}}).drive(2);
}

}  // namespace

std::vector<AudioClip> bulletImpacts(Surface surface) {
    // Being constexpr, this can be read by the lambdas below without a capture. A capture would
    // stop them from converting to the plain function pointer that `impacts` takes.
    constexpr float length = 0.3f;
    const auto impacts = [](const std::string& name, Wave (*hit)(int)) {
        return takes(name + "Impact", length, 0.5f, hit);
    };
    switch (surface) {
        case Surface::dirt:
            return impacts("dirt", hitDirt);
        case Surface::concrete:
            return impacts("concrete", hitConcrete);
        case Surface::wood:
            return impacts("wood", hitWood);
        case Surface::metal:
            return impacts("metal", hitMetal);
        case Surface::glass:
            return impacts("glass", [](int take) { return shatter(length, take); });
        case Surface::water:
            return impacts("water", [](int take) { return plunge(length, take); });
        case Surface::flesh:
            return impacts("flesh", hitFlesh);
    }
    // Reached only by a value outside the enum; the list is then empty, so a caller can't count on
    // three takes.
    return {};
}

std::vector<AudioClip> ricochets() {
    return takes("ricochet", 0.55f, 0.4f, [](int take) {
        // One curve steers both the tone and the band of noise, so the hiss follows the whine
        // down. Takes start at different pitches but all sink towards 1300 Hz.
        const Curve whine =
            sweep(4300 * shade(take), 1300, 0.55f) * wobble(0.03f, 70 * shade(take));
        return mix({{hitConcrete(take)},
                    {sine(whine, 0.55f).envelope(0.02f, 0.5f), 0.3f},
                    {noise(0.55f).bandPass(whine, 14).envelope(0.02f, 0.5f), 0.5f}});
    });
}

std::vector<AudioClip> shellDrops() {
    return takes("shellDrop", 0.4f, 0.18f, [](int take) {
        const Wave tink = clang(3700 * shade(take), 0.12f);
        // The gaps shrink from 0.13 to 0.09 to 0.05 s and each bounce is quieter, like a case
        // coming to rest. The last one ends at 0.39 s, just inside the clip.
        return mix({{tink}, {tink, 0.55f, 0.13f}, {tink, 0.3f, 0.22f}, {tink, 0.15f, 0.27f}});
    });
}

std::vector<AudioClip> explosions() {
    return takes("explosion", 2.8f, 0.92f, [](int take) {
        // Offsets of 3 and 6 on the take keep the burst and the two booms from sharing a number
        // across three takes. Only the blast is driven hard; the rumble and debris are mixed in
        // afterwards and keep their softer shape.
        const Wave blast = mix({{burst(1800, 0.1f, take), 0.7f},
                                {boom(4200 * shade(take), 170, 1.3f, take + 3)},
                                {thump(40 * shade(take), 1), 0.7f}})
                               .drive(3.5f);
        return mix({{blast},
                    {boom(520, 90, 2.8f, take + 6).gain(drift(0.5f, 9)), 0.55f},
                    {debris(2100, 2.2f, take), 0.22f, 0.3f}});
    });
}

std::vector<AudioClip> knocks() {
    return takes("knock", 0.2f, 0.45f, [](int take) {
        return mix({{knock(190 * shade(take), 0.2f)}, {step(take), 0.5f}});
    });
}

std::vector<AudioClip> footsteps() {
    return takes("footstep", 0.21f, 0.25f, step);
}

AudioClip jump() {
    return effect(__func__, 0.3f, 0.3f, [] {
        return mix({{step(2)}, {whoosh(1000, 0.28f), 0.6f}});
    });
}

AudioClip land() {
    return effect(__func__, 0.3f, 0.45f, [] {
        // Two different steps, 0.05 s apart, make the feet land one after the other.
        return mix({{thump(62, 0.22f)},
                    {step(0), 0.8f},
                    {step(1), 0.6f, 0.05f},
                    {clack(1700), 0.15f, 0.1f}});
    });
}

AudioClip meleeHit() {
    return effect(__func__, 0.25f, 0.65f, [] {
        return mix({{hitFlesh(0)}, {knock(330, 0.1f), 0.8f}});
    });
}

AudioClip arrowHit() {
    return effect(__func__, 0.45f, 0.5f, [] {
        // The fluttering saw is the shaft, still quivering after the head has struck.
        return mix(
            {{hitWood(2)}, {saw(120, 0.45f).lowPass(900).gain(wobble(0.9f, 27)).decay(), 0.5f}});
    });
}

AudioClip fireBurst() {
    return effect(__func__, 1.5f, 0.75f, [] {
        return mix({{boom(1800, 200, 1.2f).envelope(0.07f, 0)},
                    {flames(1.5f).envelope(0.1f, 1.2f), 0.7f}});
    });
}

AudioClip crateBreak() {
    return effect(__func__, 0.8f, 0.7f, [] {
        // The last splinter may start at 0.66 s and ring for 0.14 s, which just fits the 0.8 s
        // clip.
        return mix(
            {{hitWood(0).drive(3)},
             {debris(1500, 0.6f), 0.8f},
             {scatter(knock, 190, 620, 14, 0.6f, 1).gain(sweep(1, 0.25f, 0.7f)), 0.7f, 0.06f}});
    });
}

AudioClip glassBreak() {
    // Take 3 lies outside the three takes of the glass impacts, so a breaking pane has its own
    // pattern of shards.
    return effect(__func__, 0.9f, 0.6f, [] { return shatter(0.9f, 3); });
}

AudioClip splash() {
    return effect(__func__, 0.9f, 0.55f, [] { return plunge(0.9f, 0); });
}

AudioClip doorLatch() {
    return effect(__func__, 0.35f, 0.5f, [] {
        return mix({{clack(1100), 0.7f}, {knock(130, 0.25f), 1, 0.1f}});
    });
}

AudioClip pickUp() {
    return cue(__func__, 0.6f, 0.5f, [] {
        return mix({{clack(1300).repeat(2, 0.09f)}, {melody("A5 D6", 0.07f, chime), 0.6f, 0.08f}});
    });
}

AudioClip walkLoop() {
    return gait(__func__, 0.48f, 0.22f, step);
}
AudioClip runLoop() {
    return gait(__func__, 0.31f, 0.3f, step);
}
AudioClip crouchLoop() {
    return gait(__func__, 0.68f, 0.12f, step);
}
AudioClip climbLoop() {
    return gait(__func__, 0.45f, 0.25f, rung);
}

AudioClip gallopLoop() {
    // Twelve steps of 0.08 s make 0.96 s, the length of the loop. Changing the pattern or the step
    // means changing that length, or the gallop stumbles where it repeats.
    return cycle(__func__, 0.96f, 0.4f, [] { return rhythm("oox... oxx...", 0.08f, hitDirt(0)); });
}

AudioClip wind() {
    return drone(__func__, 12, 0.25f, [](float seconds) {
        // The same gusts drive loudness and cutoff, so the wind brightens as it swells. The slow
        // wobble takes 4 s a turn and fits the 12 s loop three times.
        const Curve gusts = wobble(0.35f, 0.25f) * drift(0.4f, 0.9f);
        return mix({{noise(seconds).lowPass(gusts * 380).gain(gusts)},
                    {noise(seconds, 1).bandPass(drift(0.3f, 0.9f) * 760, 9).gain(gusts), 0.4f},
                    {noise(seconds, 2).bandPass(4500).gain(gusts * gusts), 0.06f}});
    });
}

AudioClip burning() {
    return drone(__func__, 4, 0.45f, flames);
}

AudioClip flowingWater() {
    return drone(__func__, 4, 0.3f, [](float seconds) {
        // The number of bubbles is fixed: 380 over 4 s is 95 a second, so a longer loop needs more
        // of them to sound as dense.
        return mix({{scatter(bubble, 350, 1900, 380, seconds, 0)},
                    {noise(seconds).bandPass(1700, 0.6f), 0.3f}});
    });
}

AudioClip doorSlide() {
    return drone(__func__, 1, 0.35f, [](float seconds) {
        return mix({{noise(seconds).bandPass(190, 3).gain(wobble(0.4f, 9))},
                    {crackle(300, seconds).bandPass(1300, 6), 0.4f}});
    });
}

}  // namespace content::sounds
