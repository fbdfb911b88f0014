#pragma once

#include <initializer_list>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/curve.h"

namespace engine::synth {

/// The whole number of samples nearest to `seconds`.
std::size_t sampleCount(float seconds);

/// A sound in the making. Each operation changes it in place, so that a recipe reads as a chain.
/// Times are in seconds and frequencies in hertz.
class Wave {
public:
    std::vector<float> samples;

    /// Silence.
    explicit Wave(float seconds = 0) : samples(sampleCount(seconds)) {}

    float seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
    float peak() const;

    Wave& gain(const Curve& factor);
    /// Scales it so that its peak is `level`.
    Wave& normalize(float level = 1);
    /// Rises from silence, and falls back to it at the end.
    Wave& envelope(float attack, float release);
    /// Dies away over its whole length, as a struck thing does.
    Wave& decay();
    /// Saturates it: 1 is warm, 5 is harsh. Its peak becomes 1.
    Wave& drive(float amount);

    /// A higher `resonance` rings more, and narrows the band.
    Wave& lowPass(const Curve& hertz, float resonance = 0.7f);
    Wave& highPass(const Curve& hertz, float resonance = 0.7f);
    Wave& bandPass(const Curve& hertz, float resonance = 1);

    /// Both lengthen it by their tails.
    Wave& echo(float delay, float feedback);
    Wave& reverb(float tail, float wet);

    /// Adds `other` from time `at`, and grows to hold it.
    Wave& add(const Wave& other, float at = 0, float level = 1);
    /// Plays it `count` times, one every `period`; the tails overlap.
    Wave& repeat(int count, float period);
    /// Plays it faster or slower, as a tape would.
    Wave& speed(float factor);
    /// Cuts it, or pads it with silence.
    Wave& resize(float seconds);

    /// Makes a loop of a rhythm: what rings on past `length` is added at the start.
    Wave& wrap(float length);
    /// Makes a loop of a steady sound: what lies past `length` is cross-faded into the start.
    Wave& crossFade(float length);
};

struct Layer {
    Wave wave;
    float peak = 1;  ///< What it is scaled to, however loud it was made.
    float at = 0;    ///< Seconds.
};

Wave mix(std::initializer_list<Layer> layers);

}  // namespace engine::synth
