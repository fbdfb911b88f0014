/*
 * Shapes and combines waves in place. Most methods change `samples` and return the wave itself, so
 * that calls chain and act in the order written; peak() only measures. Times are given in seconds
 * and become sample positions through sampleCount(). Adding does not limit the level, so sums may
 * pass 1 until normalize() is called.
 */
#include "engine/audio/synth/wave.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/platform/error.h"

namespace engine::synth {

std::size_t sampleCount(float seconds) {
    // Rounded, since 0.7f lies just under 0.7 and would otherwise lose a sample of its 22400.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

Wave& Wave::gain(const Curve& factor) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= factor(static_cast<float>(i) / sampleRate);
    }
    return *this;
}

Wave& Wave::normalize(float level) {
    const float highest = peak();
    // Silence has no peak to divide by, and stays as it is.
    return highest > 0 ? gain(level / highest) : *this;
}

Wave& Wave::envelope(float attack, float release) {
    const auto ramp = [this](auto edge, float seconds) {
        // A ramp longer than the wave is cut to it; one of 0 s changes nothing, which decay()
        // relies on. The reversed iterator makes the same ramp serve the end.
        const auto span = static_cast<float>(std::min(sampleCount(seconds), samples.size()));
        for (float i = 0; i < span; ++i) *edge++ *= smoothStep(0, span, i);
    };
    ramp(samples.begin(), attack);
    ramp(samples.rbegin(), release);
    return *this;
}

Wave& Wave::decay() {
    constexpr float finalLevel = 0.01f;
    // The root over the sample count makes the level reach a hundredth at the end of a wave of any
    // length. The closing envelope takes the last fifth down to silence.
    const float ratio = std::pow(finalLevel, 1 / static_cast<float>(samples.size()));
    float level = 1;
    for (float& sample : samples) sample *= std::exchange(level, level * ratio);
    return envelope(0, seconds() / 5);
}

Wave& Wave::drive(float amount) {
    // Levelled first, so that `amount` bends quiet and loud waves alike. With 3, a sample at half
    // the peak becomes tanh(1.5) / tanh(3), about 0.91 of it.
    normalize(amount);
    for (float& sample : samples) sample = std::tanh(sample);
    return normalize();
}

Wave& Wave::add(const Wave& other, float at, float level) {
    const std::size_t start = sampleCount(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * level;
    }
    return *this;
}

Wave& Wave::repeat(int count, float period) {
    // A copy, because add() resizes and changes this wave while it reads the other.
    const Wave once = *this;
    for (int i = 1; i < count; ++i) add(once, static_cast<float>(i) * period);
    return *this;
}

Wave& Wave::speed(float factor) {
    std::vector<float> played;
    // Each step needs the sample after it to blend with. At factor 2, 100 samples become 50. The
    // factor must be above 0, or the loop would not end.
    for (double at = 0; at + 1 < static_cast<double>(samples.size()); at += factor) {
        const auto i = static_cast<std::size_t>(at);
        played.push_back(lerp(samples[i], samples[i + 1], static_cast<float>(at - std::floor(at))));
    }
    samples = std::move(played);
    return *this;
}

Wave& Wave::resize(float seconds) {
    samples.resize(sampleCount(seconds));
    return *this;
}

Wave& Wave::wrap(float length) {
    const std::size_t count = sampleCount(length);
    // Folds what rings past the end back onto the start: for 1 s, sample 40000 is added to sample
    // 8000. A shorter wave is filled up with silence.
    for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    return resize(length);
}

Wave& Wave::crossFade(float length) {
    const std::size_t count = sampleCount(length);
    // The surplus must exist and fit into the loop once, so that tail and head do not overlap: 5 s
    // can make a loop of 4 s, but not of 2 s.
    if (samples.size() <= count || samples.size() > 2 * count) {
        throw Error("A loop of {} s cannot be cross-faded from {} s of sound", length, seconds());
    }
    const std::span<float> tail = std::span(samples).subspan(count);
    const std::span<float> head = std::span(samples).first(tail.size());
    const auto dot = [](std::span<float> a, std::span<float> b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0f);
    };
    // Like ends add up in amplitude and unlike ends in power; either way the level must hold.
    const float likeness = clamp01(2 * dot(head, tail) / (dot(head, head) + dot(tail, tail)));
    for (std::size_t i = 0; i < head.size(); ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(head.size());
        const float out = 1 - in;
        // Starts wholly on the tail, whose first sample followed the loop's last one, so the seam
        // is smooth. Equal ends have likeness 1 and a divisor of 1 throughout; unrelated ones have
        // 0, and 0.71 midway.
        head[i] = (head[i] * in + tail[i] * out) /
                  std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    return resize(length);
}

Wave mix(std::initializer_list<Layer> layers) {
    Wave sum;
    for (const Layer& layer : layers) {
        const float highest = layer.wave.peak();
        // Each layer is scaled to its own stated peak, however loud it was made. A silent one is
        // skipped and does not lengthen the sum.
        if (highest > 0) sum.add(layer.wave, layer.at, layer.peak / highest);
    }
    return sum;
}

}  // namespace engine::synth
