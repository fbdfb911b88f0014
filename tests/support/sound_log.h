#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"

/// Records every sound that begins while it lives. Make it after the engine.
class SoundLog {
public:
    std::vector<engine::Voice> played;

    SoundLog() {
        engine::audio().onPlay = [this](const engine::Voice& voice) { played.push_back(voice); };
    }
    ~SoundLog() { engine::audio().onPlay = nullptr; }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    /// The names of the clips played since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> names;
        for (const auto& voice : std::exchange(played, {})) names.emplace_back(voice.clip.name());
        return names;
    }
};

/// A clip with a name and a length, and nothing to hear.
inline engine::AudioClip testClip(std::string name, float length = 1) {
    const auto count = static_cast<std::size_t>(length * engine::sampleRate);
    return engine::AudioClip({std::move(name), length, [=] { return std::vector<float>(count); }});
}
