/*
 * Starts, holds and ends voices in the engine's shared list. A source keeps no record of what it
 * plays: its methods find its voices there by comparing each voice's source with itself. The list
 * holds at most one voice for its clip, since play() drops the old one first, while one-shots pile
 * up beside it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A clip at a point carries this many times as far as it keeps its full volume.
constexpr float pointReach = 30;

// The predicate refers to `source`, so it must not outlive it.
auto belongsTo(const AudioSource& source) {
    return [&source](const Voice& voice) { return voice.source.get() == &source; };
}

auto isClipOf(const AudioSource& source) {
    return [&source](const Voice& voice) { return !voice.oneShot && belongsTo(source)(voice); };
}

}  // namespace

void AudioSource::play() {
    if (!canPlay()) return;
    std::vector<Voice>& voices = audio().voices_;
    // Only a paused voice that still has this clip goes on. One that is playing, or paused on
    // another clip, is erased, so a second call restarts the sound.
    if (const auto old = std::ranges::find_if(voices, isClipOf(*this)); old != voices.end()) {
        if (old->paused && old->clip == clip) {
            old->paused = false;
            return;
        }
        voices.erase(old);
    }
    audio().begin({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::play(AudioClip next) {
    clip = std::move(next);
    play();
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (canPlay()) audio().begin({.clip = shot, .source = this, .volumeScale = volumeScale});
}

void AudioSource::pause() {
    std::vector<Voice>& voices = audio().voices_;
    const auto own = std::ranges::find_if(voices, isClipOf(*this));
    if (own != voices.end()) own->paused = true;
}

void AudioSource::stop() {
    std::erase_if(audio().voices_, belongsTo(*this));
}

bool AudioSource::isPlaying() const {
    // Once `clip` is changed, a voice with the former clip no longer counts; one-shots count
    // whatever their clip.
    return std::ranges::any_of(audio().voices(), [this](const Voice& voice) {
        return belongsTo(*this)(voice) && !voice.paused && (voice.oneShot || voice.clip == clip);
    });
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

// Not `running`: a neighbour's `onCreate` may play before this source is enabled.
bool AudioSource::canPlay() const {
    return alive() && enabled() && object().active();
}

void playClipAtPoint(const AudioClip& clip, Vec3 point, float volume, float minDistance) {
    // No source is named, so no source's stop() ends it. The default `minDistance` of 8 gives a
    // reach of 8 * 30 = 240 metres.
    audio().begin({.clip = clip,
                   .volumeScale = volume,
                   .volume = volume,
                   .spatial = true,
                   .position = point,
                   .minDistance = minDistance,
                   .maxDistance = minDistance * pointReach});
}

}  // namespace engine
