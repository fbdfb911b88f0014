/*
 * Renders every sound and checks its samples as numbers: a unique name, the stated length, a level
 * that is neither clipped nor too faint, and clean ends. Seamless clips are judged by how they
 * join up, the rest by how they start and fade.
 */
#include "content/sounds/all_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "content/sounds/voices.h"

using namespace engine;

namespace {

using Samples = std::span<const float>;

float peakOf(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Samples from -0.8 to 0.5 have a peak of 0.8, hence the sign change.
    return std::max(-lowest, highest);
}

/// A click is a step at the join that is sharper than any within 20 ms of it. A loop also starts
/// from silence, so its first sample is such a step too.
void expectSmoothJoin(Samples samples) {
    constexpr std::size_t near = sampleRate / 50;
    float steepest = 0;
    for (const Samples edge : {samples.first(near), samples.last(near)}) {
        for (std::size_t i = 1; i < near; ++i) {
            steepest = std::max(steepest, std::abs(edge[i] - edge[i - 1]));
        }
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << "It clicks as it loops";
    EXPECT_LE(std::abs(samples.front()), steepest) << "It clicks as it starts";
}

void expectToFillItsLength(Samples samples) {
    const float peak = peakOf(samples);
    // The last two fifths must still hold something above a thousandth of the peak, or the stated
    // length is mostly silence.
    EXPECT_GT(peakOf(samples.last(samples.size() * 2 / 5)), peak / 1000) << "It ends far too soon";
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), peak / 100) << "It clicks";
}

TEST(Sounds, EachIsAudibleUnclippedAndAsLongAsItSays) {
    std::set<std::string> names;
    for (const AudioClip& clip : content::sounds::allSounds()) {
        SCOPED_TRACE(clip.name());
        EXPECT_TRUE(names.emplace(clip.name()).second) << "Two clips share a name";
        const std::vector<float> samples = clip.render();
        // Rounding to whole samples may cost one.
        ASSERT_NEAR(samples.size(), clip.length() * sampleRate, 1);
        ASSERT_TRUE(std::ranges::all_of(samples, [](float it) { return std::abs(it) < 0.95f; }));
        EXPECT_GT(peakOf(samples), 0.1f);
        if (clip.seamless()) {
            expectSmoothJoin(samples);
        } else {
            expectToFillItsLength(samples);
        }
    }
}

TEST(Sounds, ThereIsARadioCallForEveryIndexThatALevelUses) {
    EXPECT_EQ(content::sounds::radioVoices().size(), 17u);
}

}  // namespace
