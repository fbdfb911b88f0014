#pragma once

#include <span>

#include "engine/audio/voice.h"
#include "engine/math/pose.h"

namespace engine {

class AudioListener;

/// Something that makes voices heard. The game never reads anything back from it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Once a frame, with every voice. One that has `finished` is given a last time and may ring
    /// out; one that is missing was stopped.
    virtual void update(std::span<const Voice> voices, const Pose& ear, float volume,
                        bool paused) = 0;
};

/// Reckons what is playing from the engine's real time, so that a game runs the same with and
/// without an output. Without one, no sample is ever synthesised.
class Audio {
public:
    float volume = 1;     ///< Of everything, 0..1.
    bool paused = false;  ///< Holds every voice where it is.
    /// Told of each voice as it begins. May be empty.
    std::function<void(const Voice&)> onPlay;

    Audio();

    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    const std::vector<Voice>& voices() const { return voices_; }

private:
    friend class AudioListener;
    friend class AudioSource;
    friend void playClipAtPoint(const AudioClip& clip, Vec3 point, float volume, float minDistance);

    void begin(Voice voice);
    void update();

    std::vector<Voice> voices_;
    std::vector<Ref<AudioListener>> listeners_;  ///< In the order of enabling.
    Pose ear_;
    std::uint64_t lastId_ = 0;
    std::unique_ptr<AudioOutput> output_;
};

Audio& audio();

}  // namespace engine
