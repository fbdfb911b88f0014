/*
 * Makes the raw waves that the rest of the synthesis shapes. The pitched ones share one oscillator
 * that differs only in its shape function; noise feeds both the crackle and the plucked string.
 * Random values come from seeds alone, so the same arguments give the same samples.
 */
#include "engine/audio/synth/sources.h"

#include <cmath>

#include "engine/math/random.h"

namespace engine::synth {
namespace {

/// `shape` gets the phase, 0..1, and how far that moves in one sample.
template <class Shape>
Wave oscillate(const Curve& hertz, float seconds, Shape shape) {
    Wave wave(seconds);
    // Summed step by step, not reckoned as hertz times time, so that the wave does not jump when
    // the pitch changes. At 320 hertz a step is 0.01, and a cycle takes 100 samples.
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float step = hertz(static_cast<float>(i) / sampleRate) / sampleRate;
        wave.samples[i] = shape(static_cast<float>(phase), step);
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return wave;
}

/// A ramp whose jump is rounded over two samples, which keeps it from aliasing.
float sawShape(float phase, float step) {
    const auto squared = [](float value) { return value * value; };
    const float ramp = 2 * phase - 1;
    // The correction brings both sides of the jump to 0 where they meet. With a step of 0.01,
    // phase 0.005 gives -0.99 + 0.25 = -0.74.
    if (phase < step) return ramp + squared(1 - phase / step);
    if (phase > 1 - step) return ramp - squared(1 - (1 - phase) / step);
    return ramp;
}

}  // namespace

Wave sine(const Curve& hertz, float seconds) {
    return oscillate(hertz, seconds, [](float phase, float) { return std::sin(2 * pi * phase); });
}

Wave saw(const Curve& hertz, float seconds) {
    return oscillate(hertz, seconds, sawShape);
}

Wave square(const Curve& hertz, float seconds) {
    return oscillate(hertz, seconds, [](float phase, float step) {
        // Two saws half a cycle apart: their slopes cancel, which leaves -1 in the first half and
        // 1 in the second, with both edges rounded.
        return sawShape(phase, step) - sawShape(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    });
}

Wave noise(float seconds, int seed) {
    Wave wave(seconds);
    // Seeded at one remove, because crackle() draws its chances from the plain seed, and they
    // should not follow the very numbers that made its noise.
    Random random(Random(static_cast<std::uint64_t>(seed)).bits());
    for (float& sample : wave.samples) sample = random.range(-1.0f, 1.0f);
    return wave;
}

Wave crackle(const Curve& clicksPerSecond, float seconds, int seed) {
    Wave wave = noise(seconds, seed);
    Random random(static_cast<std::uint64_t>(seed));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float rate = clicksPerSecond(static_cast<float>(i) / sampleRate);
        // At 64 clicks a second each sample has a chance of 0.002 to keep its noise value.
        if (!random.chance(rate / sampleRate)) wave.samples[i] = 0;
    }
    return wave;
}

Wave pluck(float hertz, float seconds) {
    // Noise goes round a loop that averages neighbours, which delays it by half a sample more.
    const auto lag = static_cast<std::size_t>(sampleRate / hertz);
    // The pitch that the whole-numbered lag really gives. For 440 hertz the lag is 72 and this is
    // 32000 / 72.5 = 441.4, which speed() corrects below.
    const float natural = sampleRate / (static_cast<float>(lag) + 0.5f);
    Wave string = noise(1 / hertz).lowPass(hertz * 9).resize(seconds);
    std::vector<float>& samples = string.samples;
    for (std::size_t i = lag + 1; i < samples.size(); ++i) {
        // The factors sum to 0.998, so even the slowest parts die away; the averaging takes the
        // fast ones sooner, which dulls the string as it fades.
        samples[i] = (samples[i - lag] + samples[i - lag - 1]) * 0.499f;
    }
    return string.speed(hertz / natural).highPass(hertz / 2).normalize();
}

}  // namespace engine::synth
