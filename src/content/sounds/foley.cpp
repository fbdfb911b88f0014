/*
 * Shapes noise, sine and square sources into short noises that other sound files layer into clips.
 * The struck sounds share one helper that stacks overtones, and the rest filter noise or tones
 * with curves that move over the sound's length. Larger noises are mixed from smaller ones, so a
 * change to burst or clang also changes clack and whatever is built on it.
 */
#include "content/sounds/foley.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

/// Overtones at `ratios` of `hertz`; each is weaker and shorter than the one below it.
Wave struck(float hertz, float seconds, std::initializer_list<float> ratios, float falloff) {
    Wave wave;
    float strength = 1;
    for (const float ratio : ratios) {
        // An overtone above half the sample rate would alias into a false lower pitch. The loop
        // ends here rather than skipping one, so ratios must be listed in rising order.
        if (hertz * ratio * 2 > engine::sampleRate) break;
        // Strength also scales the length: with a falloff of 0.78, a 1 s clang gives its second
        // overtone 0.78 s and its third about 0.61 s.
        wave.add(sine(hertz * ratio, seconds * strength).decay(), 0, strength);
        strength *= falloff;
    }
    return wave.normalize();
}

}  // namespace

Wave thump(float hertz, float seconds) {
    return sine(sweep(hertz * 2.8f, hertz, seconds / 5), seconds).decay();
}

Wave burst(float hertz, float seconds, int seed) {
    return noise(seconds, seed).bandPass(hertz).decay();
}

Wave boom(float brightHertz, float darkHertz, float seconds, int seed) {
    const Curve brightness = sweep(brightHertz, darkHertz, seconds * 0.6f);
    // Darker noise is also weaker, so it is lifted as the filter closes.
    return noise(seconds, seed).lowPass(brightness).gain(sweep(1, 3, seconds * 0.6f)).decay();
}

Wave clang(float hertz, float seconds) {
    return struck(hertz, seconds, {1, 1.59f, 2.31f, 3.14f, 4.27f}, 0.78f);
}

Wave knock(float hertz, float seconds) {
    return mix({{struck(hertz, seconds, {1, 2.2f, 3.7f}, 0.6f)}, {burst(hertz * 4, 0.025f), 0.7f}});
}

Wave chime(float hertz, float seconds) {
    return struck(hertz, seconds + 0.5f, {1, 2, 3, 5.4f}, 0.42f).envelope(0.002f, 0);
}

Wave clack(float hertz) {
    // The two bursts take different seeds so that they are not filtered from the same noise.
    return mix({{burst(hertz * 2, 0.035f, 1)},
                {clang(hertz, 0.08f), 0.45f},
                {burst(hertz / 4, 0.06f, 2), 0.6f}});
}

Wave scrape(float fromHertz, float toHertz, float seconds) {
    return noise(seconds, 3)
        .bandPass(sweep(fromHertz, toHertz, seconds), 3)
        .gain(drift(0.6f, 140))
        .envelope(seconds / 2, seconds / 5);
}

Wave whoosh(float hertz, float seconds) {
    // The pitch peaks at 45% of the length, the moment when the envelope below stops rising and
    // starts to fall.
    const Curve pitch =
        contour({{0, hertz / 3}, {seconds * 0.45f, hertz}, {seconds, hertz / 2.5f}});
    return noise(seconds, 4).bandPass(pitch, 2).envelope(seconds * 0.45f, seconds * 0.55f);
}

Wave debris(float hertz, float seconds, int seed) {
    return crackle(sweep(900, 50, seconds), seconds, seed).bandPass(hertz, 1.5f).decay();
}

Wave flames(float seconds) {
    return mix({{noise(seconds).lowPass(drift(0.4f, 7) * 330).gain(drift(0.4f, 11))},
                {noise(seconds, 1).bandPass(2500, 0.5f), 0.07f},
                {crackle(28, seconds).bandPass(2200, 2), 0.7f}});
}

Wave beep(float hertz, float seconds) {
    return square(hertz, seconds).lowPass(hertz * 2).envelope(0.005f, 0.015f);
}

}  // namespace content::sounds
