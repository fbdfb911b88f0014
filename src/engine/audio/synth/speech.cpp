/*
 * Has Flite read a text, then cuts the silence from both ends, resamples to the engine's rate and
 * normalizes. One lock covers the whole call, so texts spoken on several threads take turns.
 */
#include "engine/audio/synth/speech.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/platform/error.h"

// The voice libraries come without headers.
extern "C" cst_voice* register_cmu_us_rms(const char* folder);
extern "C" cst_voice* register_cmu_us_awb(const char* folder);

namespace engine::synth {
namespace {

Wave& trimSilence(Wave& wave) {
    // Silence is whatever lies within a fiftieth of the peak. A wave of zeros has nothing above
    // that, and ends up empty.
    const auto audible = [floor = wave.peak() / 50](float it) { return std::abs(it) > floor; };
    std::vector<float>& samples = wave.samples;
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    return wave;
}

}  // namespace

Wave speech(const std::string& text, Speaker speaker) {
    static std::mutex library;  // Flite keeps its voices in globals.
    const std::scoped_lock lock(library);
    flite_init();
    cst_voice* voice =
        speaker == Speaker::deep ? register_cmu_us_rms(nullptr) : register_cmu_us_awb(nullptr);
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> spoken(
        flite_text_to_wave(text.c_str(), voice), delete_wave);
    if (!spoken) throw Error("Cannot speak \"{}\"", text);

    Wave wave;
    // These are 16-bit integers taken over unscaled; trimming is relative to the peak, and
    // normalize() sets the level at the end.
    wave.samples.assign(spoken->samples, spoken->samples + spoken->num_samples);
    return trimSilence(wave)
        .speed(static_cast<float>(spoken->sample_rate) / sampleRate)
        .normalize();
}

}  // namespace engine::synth
