/*
 * Makes the sounds of menus, rewards and warnings. Clicks and ticks go through effect, whose pitch
 * varies between plays; tunes go through cue, which keeps them in key; the alarm is a cycle. In a
 * score each space-separated entry takes one step, + joins notes into a chord and - holds the note
 * before it.
 */
#include "content/sounds/interface_sounds.h"

#include "content/sounds/foley.h"
#include "content/sounds/instruments.h"
#include "content/sounds/mastering.h"
#include "engine/audio/synth/sequencer.h"

namespace content::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

Wave chimes(std::string_view score, float step) {
    return melody(score, step, chime).reverb(0.9f, 0.25f);
}

}  // namespace

AudioClip buttonClick() {
    return effect(__func__, 0.09f, 0.4f, [] {
        return mix({{knock(880, 0.06f)}, {thump(220, 0.09f), 0.5f}});
    });
}

AudioClip purchase() {
    return cue(__func__, 1, 0.55f, [] {
        return mix({{clack(1500), 0.7f},
                    {chimes("A5 D6+A6 -", 0.08f), 1, 0.05f},
                    {clang(3900, 0.12f).repeat(4, 0.055f), 0.25f, 0.12f}});
    });
}

AudioClip refusal() {
    // Five steps of 0.06 s fill the 0.3 s clip exactly. A to E flat is a tritone, which sounds
    // unresolved.
    return cue(__func__, 0.3f, 0.18f, [] { return melody("A3 . Eb3 - -", 0.06f, beep); });
}

AudioClip claimReward() {
    return cue(__func__, 1.2f, 0.55f, [] { return chimes("D5 F#5 A5 D6+F#6 - - -", 0.07f); });
}

AudioClip giftPopUp() {
    return cue(__func__, 1.2f, 0.5f, [] {
        return mix({{whoosh(2200, 0.3f), 0.4f}, {chimes("A4+E5 D5+A5 - E6 A6", 0.08f), 1, 0.12f}});
    });
}

AudioClip collectStar() {
    return cue(__func__, 0.9f, 0.6f, [] {
        return mix({{thump(110, 0.2f), 0.7f}, {chimes("D6 A6+D7 - -", 0.04f)}});
    });
}

AudioClip typewriterTick() {
    // The clack's ring lasts 0.08 s, so the clip's 0.05 s cuts it to a dry tick.
    return effect(__func__, 0.05f, 0.2f, [] { return clack(2400); });
}

AudioClip wheelTick() {
    return effect(__func__, 0.05f, 0.35f, [] { return knock(1250, 0.05f); });
}

AudioClip wheelWin() {
    return cue(__func__, 1.6f, 0.6f, [] {
        return mix({{chimes("A4 D5 F#5 A5 D6 F#6 A6+D6 - - - -", 0.06f)},
                    {melody("D4+F#4+A4", 0.5f, brass).reverb(1, 0.3f), 0.5f, 0.36f}});
    });
}

AudioClip alert() {
    return cue(__func__, 1.4f, 0.7f, [] {
        // The second chord is the first one a semitone higher, and both land on a drum beat, at 0
        // and 0.2 s.
        return mix({{melody("D3+G#3+D4 . Eb3+A3+Eb4 - - -", 0.1f, brass)},
                    {rhythm("x.x", 0.1f, warDrum()), 0.7f}})
            .reverb(1.2f, 0.3f);
    });
}

AudioClip lowHealthAlarm() {
    return cycle(__func__, 1, 0.55f, [] {
        // Two beats 0.24 s apart in a loop of 1 s make 60 heartbeats a minute.
        return mix({{rhythm("xo", 0.24f, thump(58, 0.25f).drive(2))}, {beep(880, 0.1f), 0.16f}});
    });
}

}  // namespace content::sounds
