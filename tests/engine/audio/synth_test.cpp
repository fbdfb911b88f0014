/*
 * Checks the synthesiser by numbers: the pitches and lengths that a written tune asks for, and the
 * peaks that pure tones keep after a filter.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/sequencer.h"
#include "engine/audio/synth/sources.h"
#include "engine/platform/error.h"

using namespace engine::synth;

namespace {

TEST(Synth, AMelodyHoldsRestsAndPlaysChordsInTune) {
    std::vector<std::pair<int, float>> notes;
    // A beat is 0.5 s. "-" holds A4 for a second beat, "." is a silent one, "|" takes no time and
    // "+" sounds two notes together: 1 + 0.5 + 0.5 = 2 s. Storing hertz as int drops the fraction.
    const Wave tune = melody("A4 - . | Bb2+C#5", 0.5f, [&](float hertz, float seconds) {
        notes.emplace_back(hertz, seconds);
        return Wave(seconds);
    });
    EXPECT_EQ(notes, (decltype(notes){{440, 1}, {116, 0.5f}, {554, 0.5f}}));
    EXPECT_FLOAT_EQ(tune.seconds(), 2);
    EXPECT_THROW(noteHertz("H4"), engine::Error);
}

TEST(Synth, EachFilterKeepsOnlyItsOwnBand) {
    const auto tone = [](float hertz) { return sine(hertz, 0.2f).envelope(0.05f, 0.05f); };
    EXPECT_GT(tone(100).lowPass(1000).peak(), 0.95f);
    EXPECT_LT(tone(8000).lowPass(1000).peak(), 0.05f);
    EXPECT_GT(tone(8000).highPass(1000).peak(), 0.95f);
    EXPECT_LT(tone(100).highPass(1000).peak(), 0.05f);
    EXPECT_NEAR(tone(1000).bandPass(1000, 5).peak(), 1, 0.05f);
    EXPECT_LT(tone(4000).bandPass(1000, 5).peak(), 0.1f);
}

}  // namespace
