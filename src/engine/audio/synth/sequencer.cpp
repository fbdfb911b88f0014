/*
 * Turns text into sound: words or characters are counted off in steps, and what each one sounds is
 * added to a single wave at its step's time. Since sounds are added, one that rings on overlaps
 * the next. Rests at the end add no samples, so the result may be shorter than its score.
 */
#include "engine/audio/synth/sequencer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/error.h"

namespace engine::synth {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator find() gives npos, which is cut to the end of the text.
        // Empty words are dropped, so repeated spaces do no harm.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

float noteHertz(std::string_view note) {
    // A letter's index is its semitones above C: D is 2, F is 5, A is 9.
    constexpr std::string_view octave = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    const bool wellFormed = (note.size() == 2 || sharp || flat) && note[0] >= 'A' &&
                            note[0] <= 'G' && note.back() >= '0' && note.back() <= '9';
    if (!wellFormed) throw Error("\"{}\" is not a note", note);
    // "Bb2" is 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 at 57, so about 116.5 hertz.
    const int key =
        (note.back() - '0') * 12 + static_cast<int>(octave.find(note[0])) + sharp - flat;
    return 440 * std::exp2(static_cast<float>(key - concertA) / 12);
}

Wave melody(std::string_view score, float step, const Instrument& instrument) {
    std::vector<std::string_view> words = split(score, ' ');
    std::erase(words, "|");
    Wave tune;
    for (auto word = words.begin(); word != words.end();) {
        // In "A4 - . C5" with steps of 0.5 s, A4 lasts 1 s and C5 starts at 1.5 s. A "-" that
        // opens the score has nothing to hold and ends as an `Error` from noteHertz().
        const auto next = std::find_if(word + 1, words.end(), [](auto it) { return it != "-"; });
        const float at = static_cast<float>(word - words.begin()) * step;
        const float length = static_cast<float>(next - word) * step;
        for (const std::string_view note : split(*word, '+')) {
            if (note != ".") tune.add(instrument(noteHertz(note), length), at);
        }
        word = next;
    }
    return tune;
}

Wave rhythm(std::string_view pattern, float step, const Wave& drum) {
    constexpr float soft = 0.45f;
    Wave beat;
    float steps = 0;
    for (const char stroke : pattern) {
        if (stroke == 'x' || stroke == 'o') beat.add(drum, steps * step, stroke == 'x' ? 1 : soft);
        // Every character but a space takes a step, so a "|" would take time here, unlike in
        // melody().
        if (stroke != ' ') ++steps;
    }
    return beat;
}

}  // namespace engine::synth
