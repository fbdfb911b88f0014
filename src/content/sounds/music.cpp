/*
 * Writes the music as text scores and mixes it into clips. Tempo turns beats into seconds, the
 * helpers each play one part for a whole number of bars, and the themes stack those parts with
 * repeats and start times. The parts of a theme must add up to the bars given to cycle, because
 * whatever runs past that length is wrapped onto the start. The stings go through cue and leave
 * room at the end for their reverb.
 */
#include "content/sounds/music.h"

#include "content/sounds/instruments.h"
#include "content/sounds/mastering.h"
#include "engine/audio/synth/sequencer.h"

namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

/// The lengths of notes, in seconds, in four-four time.
struct Tempo {
    float beatsPerMinute;

    // A beat is a quarter note of 60 / beatsPerMinute seconds, so a sixteenth is 15 /
    // beatsPerMinute and a bar of four beats 240 / beatsPerMinute.
    constexpr float sixteenth() const { return 15 / beatsPerMinute; }
    constexpr float eighth() const { return 30 / beatsPerMinute; }
    constexpr float bars(float count) const { return count * 240 / beatsPerMinute; }
};

// A bar lasts 2.4 s and an eighth 0.3 s.
constexpr Tempo walking{100};
// A bar lasts 1.6 s and a sixteenth 0.1 s.
constexpr Tempo charging{150};

/// Eight bars in D minor that walk down to the dominant, twice.
Wave menuHarmony() {
    // One chord fills a bar. The | marks take no time; they only help the reader count.
    return melody("D3+A3+F4 C3+G3+E4 Bb2+F3+D4 A2+E3+C#4 | D3+A3+F4 G3+Bb3+D4 Bb2+F3+D4 A2+E3+C#4",
                  walking.bars(1), strings);
}

// Eight entries a bar, on the roots of menuHarmony's chords, so a change of chord there needs one
// here and in menuArpeggios.
Wave menuBass() {
    return melody(
        "D2 - - D2 . . A2 . | C2 - - C2 . . G2 . | Bb1 - - Bb1 . . F2 . | "
        "A1 - - A1 . . C#2 . | D2 - - D2 . . A2 . | G1 - - G1 . . D2 . | "
        "Bb1 - - Bb1 . . F2 . | A1 - - A1 . E2 A2 .",
        walking.eighth(), bass);
}

// The instrument is a parameter because menuTheme plays this tune first on the lute and then on
// the reed.
Wave menuTune(const Instrument& instrument) {
    return melody(
        "D4 - A4 - A4 G4 F4 G4 | E4 - - G4 E4 D4 C4 - | D4 - F4 - Bb4 A4 G4 F4 | "
        "E4 F4 E4 C#4 A3 - - . | D4 - A4 - D5 - C5 A4 | Bb4 - - A4 G4 - Bb4 - | "
        "F4 G4 F4 E4 D4 - F4 - | E4 - D4 C#4 E4 - - .",
        walking.eighth(), instrument);
}

Wave menuArpeggios() {
    return melody(
        "D3 A3 D4 A3 F4 A3 D4 A3 | C3 G3 C4 G3 E4 G3 C4 G3 | "
        "Bb2 F3 Bb3 F3 D4 F3 Bb3 F3 | A2 E3 A3 E3 C#4 E3 A3 E3 | "
        "D3 A3 D4 A3 F4 A3 D4 A3 | G2 D3 G3 D3 Bb3 D3 G3 D3 | "
        "Bb2 F3 Bb3 F3 D4 F3 Bb3 F3 | A2 E3 A3 E3 C#4 E3 A3 C#4",
        walking.eighth(), lute);
}

/// Two bars.
Wave caravanDrums() {
    constexpr float step = walking.sixteenth();
    // Spaces in a rhythm take no time: each drum line has 32 sixteenths, two bars. The shaker's
    // four steps are repeated eight times to match.
    return mix({{rhythm("x... .... x... .... x... ..o. x... ....", step, warDrum())},
                {rhythm("..x. ..x. ..oo x.o. ..x. o... ..oo x.oo", step, handDrum()), 0.55f},
                {rhythm("x.oo", step, shaker()).repeat(8, 4 * step), 0.14f}});
}

/// Four bars on D, leaning on the flat second.
Wave combatRiff() {
    // Sixteen entries of 0.1 s a bar, 6.4 s in all, the length of one phrase in combatTheme.
    return melody(
               "D2 . D2 D2 . D2 D3 . D2 . D2 D2 F2 . Eb2 . | "
               "D2 . D2 D2 . D2 D3 . D2 . D2 D2 C2 . A1 . | "
               "Bb1 . Bb1 Bb1 . Bb1 Bb2 . Bb1 . Bb1 Bb1 D2 . Bb1 . | "
               "C2 . C2 C2 . C2 C3 . Eb2 . Eb2 Eb2 . Eb2 Eb3 .",
               charging.sixteenth(), bass)
        .drive(1.8f);
}

/// Four bars, with a fill in the last.
Wave combatDrums() {
    constexpr float step = charging.sixteenth();
    // Plays the bar three times and puts the fill at the start of the fourth, 4.8 s in. Both
    // patterns need 16 steps, or the repeats would overlap or leave gaps.
    const auto threeTimesThen = [](std::string_view bar, std::string_view fill, const Wave& drum) {
        return rhythm(bar, step, drum)
            .repeat(3, charging.bars(1))
            .add(rhythm(fill, step, drum), charging.bars(3));
    };
    return mix({{threeTimesThen("x..o ..x. ..x. ....", "x..o ..x. x..x ..x.", warDrum())},
                {threeTimesThen(".... x... .... x..o", ".... x..o .ox. xoxx", snare()), 0.6f},
                {threeTimesThen("..o. .o.. xo.o ..o.", "..o. .o.. xoxo ....", handDrum()), 0.3f},
                {rhythm("xoxo", step, shaker()).repeat(16, 4 * step), 0.15f}});
}

Wave combatOstinato() {
    return melody(
        "D4 A3 D4 F4 D4 A3 G4 F4 | D4 A3 D4 F4 A4 G4 F4 Eb4 | "
        "D4 Bb3 D4 F4 D4 Bb3 G4 F4 | C4 G3 C4 G4 Eb4 Bb3 G4 Eb4",
        charging.eighth(), lute);
}

// Eight bars, twice as long as the other combat parts, so it fills two phrases.
Wave combatCall() {
    return melody(
        "D4 - - A4 - - G4 A4 | F4 - - - D4 - - . | F4 - - Bb4 - - A4 F4 | "
        "G4 - - - Eb4 - - . | D4 - - A4 - - C5 A4 | D5 - - - A4 - - . | "
        "Bb4 - - A4 - - F4 - | G4 - - - Eb4 - F4 Eb4",
        charging.eighth(), brass);
}

}  // namespace

AudioClip menuTheme() {
    return cycle(__func__, walking.bars(16), 0.5f, [] {
        // The theme is two verses of 19.2 s. The lute has the tune in the first; in the second the
        // reed takes it over and the arpeggios join.
        constexpr float verse = walking.bars(8);
        const Wave band = mix({{menuTune(lute).drive(1.6f), 0.9f},
                               {menuTune(reed), 0.3f, verse},
                               {menuArpeggios(), 0.5f, verse},
                               {menuHarmony().repeat(2, verse), 0.4f}})
                              .reverb(2.2f, 0.3f);
        // Bass and drums stay out of the band's long reverb, which would blur them; the drums get
        // a shorter one of their own.
        return mix({{band},
                    {menuBass().repeat(2, verse), 0.3f},
                    {caravanDrums().repeat(8, walking.bars(2)).reverb(0.8f, 0.15f), 0.6f}});
    });
}

AudioClip introTheme() {
    return cycle(__func__, walking.bars(4), 0.4f, [] {
        const Wave chords = melody("D2+A2+F3 - Eb2+Bb2+G3 D2+A2+F#3", walking.bars(1), strings);
        const Wave call = melody(
            ". . A4 - Bb4 A4 - - | . . . . F4 G4 A4 - | "
            "G4 - - - Bb4 - G4 - | F#4 - Eb4 - D4 - - -",
            walking.eighth(), reed);
        // Four eighths are only half a bar, but the repeats are a whole bar apart, so the second
        // half of each bar has no drum.
        const Wave pulse = rhythm("x..o", walking.eighth(), warDrum()).repeat(4, walking.bars(1));
        return mix({{chords, 0.8f}, {call, 0.5f}, {pulse, 0.8f}}).reverb(2.5f, 0.35f);
    });
}

AudioClip combatTheme() {
    return cycle(__func__, charging.bars(16), 0.32f, [] {
        // Four phrases of 6.4 s build up: riff, drums and chords throughout, the ostinato from the
        // second phrase, and the call over the last two. The cymbal marks the first and third.
        constexpr float phrase = charging.bars(4);
        // Not const, because repeat below changes the wave it is called on. Eight entries of half
        // a bar make one phrase.
        Wave chords = melody("D3+A3+F4 - - - | Bb2+F3+D4 - C3+G3+C4 Eb3+Bb3+G4",
                             charging.bars(0.5f), strings);
        const Wave band = mix({{chords.repeat(4, phrase), 0.45f},
                               {combatOstinato().repeat(3, phrase), 0.6f, phrase},
                               {combatCall(), 0.75f, 2 * phrase},
                               {cymbal().repeat(2, 2 * phrase), 0.3f}})
                              .reverb(1.4f, 0.25f);
        return mix({{band},
                    {combatRiff().repeat(4, phrase), 0.3f},
                    {combatDrums().repeat(4, phrase).reverb(0.6f, 0.15f), 0.9f}})
            .drive(1.2f);
    });
}

AudioClip victorySting() {
    return cue(__func__, 4, 0.7f, [] {
        constexpr float step = 0.14f;
        const Wave fanfare = melody(
            "Bb3+D4+F4 . Bb3+D4+F4 C4+E4+G4 . C4+E4+G4 "
            "D3+D4+F#4+A4+D5 - - - - - - - - - - -",
            step, brass);
        // The last chord is the seventh entry, so it starts after six steps, at 0.84 s, where the
        // cymbal and the final drum beats also fall.
        return mix({{fanfare},
                    {rhythm("x..x..x", step, warDrum()), 0.6f},
                    {rhythm("oxooxxx", step, snare()), 0.3f},
                    {cymbal(), 0.25f, 6 * step}})
            .reverb(2, 0.3f);
    });
}

AudioClip gameOverSting() {
    return cue(__func__, 4.5f, 0.65f, [] {
        constexpr float step = 0.5f;
        // The last chord starts at 1 s and is held for four steps; the envelope fades the brass
        // over its final 1.5 s. The drum strikes once with each chord.
        return mix({{melody("F3+A3 Eb3+G3 D2+A2+D3+F3 - - -", step, brass).envelope(0, 1.5f)},
                    {melody("A4 G4 D4 - - -", step, strings), 0.4f},
                    {rhythm("oox", step, warDrum()), 0.9f}})
            .reverb(2.5f, 0.35f);
    });
}

}  // namespace content::sounds
