#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

void followSource(Voice& voice) {
    const AudioSource* source = voice.source.get();
    if (!source) return;
    voice.volume = source->mute ? 0 : voice.volumeScale * source->volume;
    voice.pitch = std::max(source->pitch, 0.0f);
    voice.loop = source->loop && !voice.oneShot;
    voice.spatial = source->spatial;
    voice.position = source->position();
    voice.minDistance = source->minDistance;
    voice.maxDistance = source->maxDistance;
}

bool wasReplaced(const Voice& voice) {
    return !voice.oneShot && (!voice.source || voice.source->clip != voice.clip);
}

/// Within this many metres, two plays of a clip in one frame are one sound.
constexpr float sameSpot = 2;

/// Begun in the same frame as `voice`, of the same clip and from the same spot: played at once,
/// the two would add up sample for sample into one sound of twice the loudness.
auto twinOf(const Voice& voice) {
    return [&voice](const Voice& other) {
        return other.oneShot && voice.oneShot && other.firstFrame == voice.firstFrame &&
               other.clip == voice.clip && other.source == voice.source &&
               distance(other.position, voice.position) < sameSpot;
    };
}

}  // namespace

Audio::Audio() {
    Engine::current().on(Phase::sound, [this] { update(); });
}

void Audio::begin(Voice voice) {
    if (!voice.clip) return;
    voice.firstFrame = gameTime().frame();
    followSource(voice);
    // Five pellets in one man, say, make him cry out once, as loud as the loudest.
    if (const auto twin = std::ranges::find_if(voices_, twinOf(voice)); twin != voices_.end()) {
        twin->volumeScale = std::max(twin->volumeScale, voice.volumeScale);
        twin->volume = std::max(twin->volume, voice.volume);
        return;
    }
    voice.id = ++lastId_;
    voices_.push_back(voice);
    if (onPlay) onPlay(voice);
}

void Audio::update() {
    std::erase_if(voices_, wasReplaced);
    const bool timeStands = gameTime().scale() == 0;
    for (Voice& voice : voices_) {
        followSource(voice);
        voice.held = timeStands && voice.source && voice.source->holdsWhileTimeStands;
        if (paused || voice.paused || voice.held || voice.firstFrame == gameTime().frame())
            continue;
        voice.time += gameTime().realDelta() * voice.pitch;
        if (voice.loop) voice.time = repeat(voice.time, voice.clip.length());
    }
    if (!listeners_.empty()) ear_ = listeners_.back()->object().worldPose();
    if (output_) output_->update(voices_, ear_, volume, paused);
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });
}

Audio& audio() {
    return shared<Audio>();
}

}  // namespace engine
