/*
 * Keeps the engine's list of enabled listeners: enabling appends one, disabling erases it wherever
 * it stands.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace engine {

void AudioListener::onEnable() {
    audio().listeners_.emplace_back(this);
}

void AudioListener::onDisable() {
    std::erase(audio().listeners_, Ref<AudioListener>(this));
}

}  // namespace engine
