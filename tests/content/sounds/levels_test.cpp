/*
 * Checks that the game's sounds keep their order of loudness: shots below blasts, menu clicks and
 * footsteps well below a pistol, and the lion at the top of the animals. Each clip is rendered and
 * reduced to one decibel figure by a sliding window, and the test compares the extremes of whole
 * groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "content/sounds/interface_sounds.h"
#include "content/sounds/voices.h"
#include "content/sounds/weapon_sounds.h"
#include "content/sounds/world_sounds.h"

using namespace engine;
using namespace content::sounds;

namespace {

/// Decibels of its loudest 200 ms, about the time over which the ear sums a sound's strength.
float loudnessOf(const AudioClip& clip) {
    const std::vector<float> samples = clip.render();
    // A clip shorter than 200 ms is averaged over its own length, so it is not marked down for the
    // silence after it.
    const std::size_t window = std::min<std::size_t>(sampleRate / 5, samples.size());
    const auto squared = [&](std::size_t i) {
        return static_cast<double>(samples[i]) * samples[i];
    };
    double energy = 0;
    for (std::size_t i = 0; i < window; ++i) energy += squared(i);
    double loudest = energy;
    for (std::size_t i = window; i < samples.size(); ++i) {
        // The window slides by adding the newest square and dropping the oldest, which avoids
        // summing it afresh at each sample. Doubles keep the rounding error of this long running
        // sum small.
        energy += squared(i) - squared(i - window);
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

std::vector<float> loudnessesOf(std::span<const AudioClip> clips) {
    std::vector<float> levels(clips.size());
    std::transform(clips.begin(), clips.end(), levels.begin(), loudnessOf);
    return levels;
}

float loudestOf(std::span<const AudioClip> clips) {
    return std::ranges::max(loudnessesOf(clips));
}

TEST(SoundLevels, FollowTheSizeOfWhatMakesThem) {
    std::vector<AudioClip> shots;
    // Walking the numbers from 0 to last takes in a newly added gun too, provided the enumerators
    // stay contiguous.
    for (int kind = 0; kind <= static_cast<int>(Gun::last); ++kind) {
        shots.push_back(gun(static_cast<Gun>(kind)).fire);
    }
    const float pistol = loudnessOf(gun(Gun::pistol).fire);
    EXPECT_LT(loudestOf(shots), std::ranges::min(loudnessesOf(explosions())))
        << "A shot is louder than a blast";
    // Six decibels less is about half the amplitude.
    EXPECT_LT(loudestOf(std::vector{buttonClick(), typewriterTick(), wheelTick()}), pistol - 6)
        << "The menu's clicks are loud";
    EXPECT_LT(loudestOf(footsteps()), pistol - 6) << "Steps are as loud as shots";

    std::vector<AudioClip> calls;
    for (int kind = 0; kind <= static_cast<int>(Animal::last); ++kind) {
        calls.push_back(animal(static_cast<Animal>(kind)).call);
    }
    // The lion is itself among the calls, so the comparison has to allow equality; the half
    // decibel is leeway for the others.
    EXPECT_LE(loudestOf(calls), loudnessOf(animal(Animal::lion).call) + 0.5f)
        << "An animal calls louder than the lion roars";
}

}  // namespace
