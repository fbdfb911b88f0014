/*
 * Makes one note or one drum hit per call, for the sequencer to place in time. The pitched
 * instruments share one signature, so a score can be handed to any of them. Most of them ring on
 * past the length asked for, which lets neighbouring notes overlap; bass keeps to its length, so
 * its line stays distinct.
 */
#include "content/sounds/instruments.h"

#include "content/sounds/foley.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

/// Several players on one note, none quite in tune.
Wave section(float hertz, float seconds) {
    // At 440 Hz the other two players sound at about 441.8 and 437.8 Hz, which gives a slow
    // beating, and they enter 3 and 7 ms late.
    return saw(hertz, seconds)
        .add(saw(hertz * 1.004f, seconds), 0.003f, 0.7f)
        .add(saw(hertz * 0.995f, seconds), 0.007f, 0.7f);
}

}  // namespace

Wave lute(float hertz, float seconds) {
    const float ringing = seconds + 0.35f;
    return pluck(hertz, ringing)
        .add(pluck(hertz * 1.003f, ringing), 0.006f, 0.6f)
        .envelope(0.001f, 0.4f);
}

Wave reed(float hertz, float seconds) {
    const float length = seconds + 0.08f;
    // The note slides up from 3% flat, about half a semitone, in 0.07 s, and the vibrato
    // multiplies that slide.
    const Curve pitch = sweep(hertz * 0.97f, hertz, 0.07f) * wobble(0.006f, 5.2f);
    return mix({{square(pitch, length).lowPass(hertz * 2.5f)},
                {saw(pitch, length).bandPass(1300, 2), 0.3f},
                {noise(length).bandPass(hertz * 4, 3), 0.08f}})
        .envelope(0.06f, 0.14f);
}

Wave strings(float hertz, float seconds) {
    return section(hertz, seconds + 0.5f).lowPass(1300).envelope(0.45f, 0.7f);
}

Wave brass(float hertz, float seconds) {
    // The filter follows the note: it opens to eight times its pitch within 0.05 s and settles at
    // four times by 0.4 s.
    const Curve blare = contour({{0, hertz * 1.5f}, {0.05f, hertz * 8}, {0.4f, hertz * 4}});
    return section(hertz, seconds + 0.06f).lowPass(blare, 1).envelope(0.015f, 0.09f);
}

Wave bass(float hertz, float seconds) {
    return saw(hertz, seconds)
        .lowPass(sweep(hertz * 14, hertz * 4, 0.12f), 1.3f)
        .add(sine(hertz, seconds), 0, -0.6f)  // Against the ramp's sign, so in phase with it.
        .gain(sweep(1, 0.55f, 0.3f))
        .envelope(0.004f, 0.03f);
}

Wave warDrum() {
    return mix({{thump(55, 0.45f)}, {burst(400, 0.07f), 0.4f}}).drive(1.5f);
}

Wave handDrum() {
    return mix({{knock(440, 0.12f)}, {burst(3200, 0.04f), 0.5f}});
}

Wave snare() {
    return mix({{burst(2800, 0.22f)}, {thump(180, 0.13f), 0.8f}}).drive(1.5f);
}

Wave shaker() {
    return noise(0.07f).highPass(6000).decay().envelope(0.006f, 0);
}

Wave cymbal() {
    return noise(2.2f).bandPass(sweep(7500, 4500, 2), 0.8f).decay();
}

}  // namespace content::sounds
