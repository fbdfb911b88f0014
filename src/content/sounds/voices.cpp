/*
 * Builds radio speech and the cries of people and animals out of synthesized waves. Radio clips
 * start as table lines and pass through radioCall, which fits the words to a set time and lays the
 * noises of a radio link around them. Cries all come from cry, which sends a buzzing pitch through
 * the resonances of a throat. The helpers yelps and callsOf run it again at other pitches, lengths
 * and roughness, so that one Throat gives a whole family of related sounds.
 */
#include "content/sounds/voices.h"

#include <algorithm>
#include <array>

#include "content/sounds/foley.h"
#include "content/sounds/mastering.h"
#include "engine/audio/synth/speech.h"

namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

struct Line {
    Speaker speaker;
    float seconds;  ///< About what it takes to say; the speech is fitted to it.
    const char* text;
};

constexpr Speaker command = Speaker::deep;
constexpr Speaker spotter = Speaker::light;

// A line's position here becomes the index of its clip in radioVoices, and the header ties those
// indices to events. Inserting or swapping lines would therefore make the wrong call answer an
// event.
constexpr std::array radioLines{
    Line{command, 1.72f, "More hostiles inbound."},
    Line{spotter, 1.98f, "Reinforcements, dead ahead!"},
    Line{command, 1.73f, "Another squad is moving in."},
    Line{spotter, 1.50f, "Contact! Take cover!"},
    Line{command, 2.23f, "They have seen you. Weapons free."},
    Line{spotter, 0.56f, "Heads up!"},
    Line{command, 0.73f, "Eyes open!"},
    Line{spotter, 0.55f, "Good shot!"},
    Line{command, 0.99f, "Watch your ammo."},
    Line{spotter, 1.07f, "Keep your head down!"},
    Line{command, 1.04f, "Hold your ground."},
    Line{spotter, 1.27f, "Watch your flanks!"},
    Line{command, 1.01f, "Keep up the pressure."},
    Line{spotter, 0.68f, "They are dug in!"},
    Line{command, 1.44f, "Stay sharp, soldier."},
    Line{spotter, 1.45f, "I still see movement."},
    Line{command, 1.26f, "Clear the area. Over."},
};

/// A line between the key's click and the squelch, narrow, overdriven and crackling.
AudioClip radioCall(std::string name, const Line& line) {
    constexpr float keying = 0.08f;
    constexpr float squelch = 0.12f;
    const float length = keying + line.seconds + squelch;
    // Capturing by value copies the Line itself, not the reference to it, so the wave can still be
    // built after a temporary such as the one in gameOverVoice is gone.
    return cue(std::move(name), length, 0.7f, [=] {
        Wave words = speech(line.text, line.speaker);
        // The factor is the spoken length over the wanted one: words that take 2.15 s, fitted to
        // 1.72 s, run at 1.25 times their speed.
        words.speed(words.seconds() / line.seconds).highPass(450).drive(3);
        // For a line of 1.72 s the clip lasts 1.92 s: the words start at 0.08 s, once the beep is
        // over, and the squelch fills the time from 1.80 s to the end.
        return mix({{beep(1750, 0.04f), 0.25f},
                    {words, 1, keying},
                    {noise(length), 0.04f},
                    {crackle(35, length), 0.5f},
                    {noise(squelch, 1).envelope(0.005f, 0.06f), 0.5f, length - squelch}})
            .highPass(320)
            .lowPass(3300, 1.2f)
            .drive(2.2f)
            .lowPass(3800);
    });
}

/// The two resonances of a mouth, in hertz.
struct Vowel {
    float first, second;
};

constexpr Vowel ah{750, 1200};
constexpr Vowel eh{560, 1800};
constexpr Vowel uh{600, 1050};
constexpr Vowel oo{350, 750};
constexpr Vowel ee{380, 2300};

struct Throat {
    float hertz;
    Vowel opening, closing;
    float rasp = 0.2f;  ///< 0 is a pure note, 1 a growl.
    float quaver = 0;   ///< Depth of a bleat or a laugh, 0..1.
    float quaverHertz = 8;
};

/// A call whose pitch leaps up, and sinks to `fall` of the throat's own.
Wave cry(const Throat& throat, float pitch, float fall, float seconds) {
    const float hertz = throat.hertz * pitch;
    // The pitch starts at 0.8 of its base, peaks at 1.1 a fifth of the way in, then sinks to
    // `fall`. The lion's call, at 115 Hz for 1.7 s, goes from 92 Hz to 126.5 Hz at 0.34 s and ends
    // near 98 Hz.
    const Curve tune =
        contour({{0, hertz * 0.8f}, {seconds / 5, hertz * 1.1f}, {seconds, hertz * fall}});
    Wave cords = saw(tune * drift(0.01f + throat.rasp * throat.rasp * 0.12f, 90) *
                         wobble(throat.quaver * 0.07f, throat.quaverHertz),
                     seconds);
    // Squaring the rasp keeps mild voices clear: the noise is about 0.10 at a rasp of 0.2, but
    // 0.68 at 1.
    cords.add(noise(seconds), 0, 0.08f + throat.rasp * throat.rasp * 0.6f)
        .gain(drift(throat.rasp * 0.9f, 55) * wobble(throat.quaver, throat.quaverHertz));
    // Filters change a wave in place, so each band must work on its own copy of the cords.
    const auto formant = [&](float from, float to) {
        return Wave(cords).bandPass(sweep(from, to, seconds), 5);
    };
    // Two bands glide from the opening vowel to the closing one. The third is the same for all
    // throats, and the low-passed copy keeps the fundamental audible.
    return mix({{formant(throat.opening.first, throat.closing.first)},
                {formant(throat.opening.second, throat.closing.second), 0.55f},
                {formant(2600, 2500), 0.2f},
                {Wave(cords).lowPass(hertz * 1.5f), 0.35f}})
        .drive(1 + throat.rasp * 2)
        .lowPass(4500)
        .envelope(std::min(seconds / 8, 0.08f), seconds * 0.55f);
}

std::vector<AudioClip> yelps(const std::string& name, const Throat& throat, float seconds,
                             float level = 1) {
    return takes(name, seconds, 0.38f * level,
                 [=](int take) { return cry(throat, 1.2f * shade(take), 0.7f, seconds); });
}

/// `level` scales its peaks: a clear cry is louder than a rasping one of the same peak.
AnimalSounds callsOf(const std::string& name, const Throat& throat, float seconds,
                     float level = 1) {
    Throat angry = throat;
    // The cap keeps rasp within its range: the boar's 0.85 becomes 1, while the deer's 0.15
    // becomes 0.65.
    angry.rasp = std::min(throat.rasp + 0.5f, 1.0f);
    angry.opening = ah;
    return {.call = effect(name + "Call", seconds, 0.45f * level,
                           [=] { return cry(throat, 1, 0.85f, seconds); }),
            .attack = effect(name + "Attack", 0.7f, 0.55f * level,
                             [=] { return cry(angry, 0.8f, 0.9f, 0.7f); }),
            .hurts = yelps(name + "Hurt", throat, 0.3f, level),
            .death = effect(name + "Death", 1.1f, 0.45f * level,
                            [=] { return cry(throat, 1.25f, 0.45f, 1.1f); })};
}

}  // namespace

std::vector<AudioClip> radioVoices() {
    std::vector<AudioClip> clips;
    clips.reserve(std::size(radioLines));
    for (const Line& line : radioLines) {
        // The size is read before the clip is added, so names count up from radioVoice0.
        clips.push_back(radioCall("radioVoice" + std::to_string(clips.size()), line));
    }
    return clips;
}

AudioClip gameOverVoice() {
    return radioCall(__func__, {command, 1.68f, "Mission failed. Pull back."});
}

std::vector<AudioClip> playerHurts() {
    return takes("playerHurt", 0.3f, 0.65f, [](int take) {
        return mix({{thump(70, 0.2f)},
                    {burst(900, 0.06f, take), 0.5f},
                    {cry({125, uh, oo, 0.45f}, shade(take), 0.7f, 0.26f), 0.8f, 0.04f}});
    });
}

std::vector<AudioClip> soldierHurts() {
    return yelps("soldierHurt", {150, ah, uh, 0.35f}, 0.28f);
}

std::vector<AudioClip> soldierDeaths() {
    return takes("soldierDeath", 0.8f, 0.36f, [](int take) {
        // Take 1 opens on another vowel, so the takes differ by more than their shade.
        return cry({215, take == 1 ? eh : ah, uh, 0.4f}, shade(take), 0.45f, 0.8f);
    });
}

AnimalSounds animal(Animal kind) {
    switch (kind) {
        case Animal::deer:
            return callsOf("deer", {520, eh, oo, 0.15f}, 0.5f, 0.65f);
        case Animal::goat:
            return callsOf("goat", {310, eh, eh, 0.25f, 0.6f, 12}, 0.9f);
        case Animal::boar:
            return callsOf("boar", {85, oo, ee, 0.85f, 0.8f, 5}, 0.7f);
        case Animal::hyena:
            return callsOf("hyena", {640, ee, eh, 0.15f, 1, 7}, 1.1f);
        case Animal::lion:
            return callsOf("lion", {115, ah, oo, 1}, 1.7f);
        case Animal::creeper:
            return callsOf("creeper", {190, ee, ah, 1, 0.7f, 26}, 1);
    }
    // Reached only by a value outside the enum; it yields empty clips and no hurts.
    return {};
}

}  // namespace content::sounds
