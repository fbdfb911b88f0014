/*
 * Filters a wave, or adds echoes and reverberation to it. The three filters run one loop and
 * differ in which of its outputs they keep. Echo and reverb lengthen the wave first, because
 * `comb` returns no more than its input's length, and then add the wet sound to the dry.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth/wave.h"
#include "engine/math/scalar.h"

namespace engine::synth {
namespace {

/// Far below hearing. It keeps dying feedback out of the denormal numbers, which are slow.
constexpr float bias = 1e-18f;

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable however fast its frequency moves.
Wave& filter(Wave& wave, const Curve& hertz, float resonance, float Bands::*output) {
    // The curve and the tangent are worked out for one sample in 16. Sample 0 is among them, so
    // the zeros below are replaced before use.
    constexpr std::size_t retunePeriod = 16;
    const float damping = 1 / resonance;
    float tuning = 0, scale = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        if (i % retunePeriod == 0) {
            const float cycles = hertz(static_cast<float>(i) / sampleRate) / sampleRate;
            // The tangent runs off to infinity at half the sample rate, so the frequency stops
            // short of it.
            tuning = std::tan(pi * std::min(cycles, 0.48f));
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        const float input = wave.samples[i] + (i % 2 ? bias : 0);
        const float high = (input - (tuning + damping) * bandState - lowState) * scale;
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = tuning * high + band;
        lowState = tuning * band + low;
        // The damping factor holds the band's gain at its centre to 1, whatever the resonance.
        wave.samples[i] = Bands{low, band * damping, high}.*output;
    }
    return wave;
}

/// Echoes without the sound itself, each duller than the last.
Wave comb(const Wave& dry, float delay, float feedback) {
    constexpr float brightness = 0.55f;
    const std::size_t lag = sampleCount(delay);
    Wave wet(dry.seconds());
    float dulled = 0;
    for (std::size_t i = lag; i < wet.samples.size(); ++i) {
        dulled += (dry.samples[i - lag] + wet.samples[i - lag] + bias - dulled) * brightness;
        wet.samples[i] = dulled * feedback;
    }
    return wet;
}

/// An all-pass filter: it smears echoes in time and leaves their colour.
void diffuse(Wave& wave, float delay) {
    constexpr float feedback = 0.65f;
    std::vector<float> line(sampleCount(delay));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The line is a ring: this cell was last written one delay ago.
        float& cell = line[i % line.size()];
        const float delayed = cell;
        cell = wave.samples[i] + delayed * feedback + bias;
        wave.samples[i] = delayed - cell * feedback;
    }
}

constexpr float inaudible = 0.001f;

}  // namespace

Wave& Wave::lowPass(const Curve& hertz, float resonance) {
    return filter(*this, hertz, resonance, &Bands::low);
}

Wave& Wave::highPass(const Curve& hertz, float resonance) {
    return filter(*this, hertz, resonance, &Bands::high);
}

Wave& Wave::bandPass(const Curve& hertz, float resonance) {
    return filter(*this, hertz, resonance, &Bands::band);
}

Wave& Wave::echo(float delay, float feedback) {
    // Solves feedback^n = 0.001 for n: a feedback of 0.5 takes about 10 trips, so a delay of 0.25
    // adds 2.5 seconds. The feedback must lie between 0 and 1.
    resize(seconds() + delay * std::log(inaudible) / std::log(feedback));
    return add(comb(*this, delay, feedback));
}

Wave& Wave::reverb(float tail, float wet) {
    constexpr std::array walls{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f};
    resize(seconds() + tail);
    Wave room;
    // Each wall gets the feedback that falls to 0.001 after `tail`, so that short and long delays
    // die together: about 0.87 for the first when the tail is 1.5.
    for (const float delay : walls) room.add(comb(*this, delay, std::pow(inaudible, delay / tail)));
    for (const float delay : {0.0131f, 0.005f, 0.0017f}) diffuse(room, delay);
    return add(room, 0, wet / std::sqrt(static_cast<float>(walls.size())));
}

}  // namespace engine::synth
