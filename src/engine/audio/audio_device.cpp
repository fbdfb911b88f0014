#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/clip_store.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr std::size_t channelCount = 32;
/// Leaves room for a fight's worth of voices before the device's limiter has to act.
constexpr float headroom = 0.8f;

using Device = std::unique_ptr<ALCdevice, decltype([](ALCdevice* it) { alcCloseDevice(it); })>;
using Context = std::unique_ptr<ALCcontext, decltype([](ALCcontext* it) {
                                    alcMakeContextCurrent(nullptr);
                                    alcDestroyContext(it);
                                })>;

/// Null if there is none. The sound libraries would say that in ten lines of their own on the
/// standard error stream, so it is shut while they look.
Device openDefaultDevice() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    Device device(alcOpenDevice(nullptr));
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

using Clock = std::chrono::steady_clock;

/// An OpenAL source, lent to one voice at a time.
class Channel {
public:
    Channel() {
        alGenSources(1, &source_);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    ~Channel() { alDeleteSources(1, &source_); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// 0 while it is free.
    std::uint64_t voiceId() const { return voiceId_; }
    /// Free, and not even ringing out.
    bool silent() const { return voiceId_ == 0 && state() != AL_PLAYING; }

    void begin(const Voice& voice, ALuint buffer, float detune) {
        fadeEnd_.reset();
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source_, AL_SEC_OFFSET, voice.time);
        voiceId_ = voice.id;
        detune_ = detune;
    }

    void follow(const Voice& voice, const Pose& ear) {
        Vec3 offset;
        if (voice.spatial) offset = inverted(ear.rotation) * (voice.position - ear.position);
        alSource3f(source_, AL_POSITION, offset.x, offset.y, -offset.z);  // OpenAL looks down -z.
        alSourcef(source_, AL_GAIN, clamp01(voice.volumeAt(ear.position)));
        alSourcef(source_, AL_PITCH, voice.pitch * detune_);
        alSourcei(source_, AL_LOOPING, voice.loop);
        if (state() == AL_INITIAL) alSourcePlay(source_);
    }

    void ringOut() { voiceId_ = 0; }

    /// Frees it at once, and falls silent within `fade`: a sound cut off where it stands would
    /// click. The mixer ramps a change of gain over one of its updates.
    void fadeOut(Clock::duration fade) {
        alSourcef(source_, AL_GAIN, 0);
        voiceId_ = 0;
        fadeEnd_ = Clock::now() + fade;
    }

    /// Stops it once its fade is over.
    void settle() {
        if (!fadeEnd_ || Clock::now() < *fadeEnd_) return;
        alSourceStop(source_);
        fadeEnd_.reset();
    }

private:
    ALint state() const {
        ALint value = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &value);
        return value;
    }

    ALuint source_ = 0;
    std::uint64_t voiceId_ = 0;
    float detune_ = 1;
    std::optional<Clock::time_point> fadeEnd_;
};

/// Long enough for the mixer to take up a change of gain and ramp it through: three of its
/// updates.
Clock::duration fadeOf(ALCdevice* device) {
    ALCint updatesPerSecond = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &updatesPerSecond);
    const auto update = std::chrono::duration<double>(1.0 / std::max(updatesPerSecond, 10));
    return std::chrono::duration_cast<Clock::duration>(3 * update);
}

/// Gives its channels to the voices that matter most. One that loses its channel, or whose clip
/// was not ready, comes in later at the place that it has reached by then.
class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(Device device, Context context, const std::vector<AudioClip>& upcoming)
        : device_(std::move(device)),
          context_(std::move(context)),
          clips_(upcoming),
          fade_(fadeOf(device_.get())) {
        alDistanceModel(AL_NONE);  // `Voice::volumeAt` has done that.
    }

    void update(std::span<const Voice> voices, const Pose& ear, float volume,
                bool paused) override {
        // The mixer takes up the frame's changes together, so that sounds started in one frame
        // start in one of its updates, and the limiter meets them as one.
        alcSuspendContext(context_.get());
        apply(voices, ear, volume, paused);
        alcProcessContext(context_.get());
    }

private:
    void apply(std::span<const Voice> voices, const Pose& ear, float volume, bool paused) {
        clips_.reportFailures();
        alListenerf(AL_GAIN, clamp01(volume) * headroom);
        for (Channel& channel : channels_) channel.settle();
        for (const Voice& voice : voices) {
            if (Channel* channel = channelOf(voice.id); channel && voice.finished()) {
                channel->ringOut();
            }
        }
        const auto heard =
            mostAudible(paused ? voices.first(0) : voices, ear.position, channelCount);
        for (Channel& channel : channels_) {
            const bool kept =
                std::ranges::find(heard, channel.voiceId(), &Voice::id) != heard.end();
            if (channel.voiceId() != 0 && !kept) channel.fadeOut(fade_);
        }
        for (const Voice* voice : heard) {
            Channel* channel = channelOf(voice->id);
            if (!channel) channel = begin(*voice);
            if (channel) channel->follow(*voice, ear);
        }
    }

    Channel* channelOf(std::uint64_t voiceId) {
        const auto found = std::ranges::find(channels_, voiceId, &Channel::voiceId);
        return found == channels_.end() ? nullptr : &*found;
    }

    /// Null while the clip is not ready.
    Channel* begin(const Voice& voice) {
        const std::optional<ALuint> buffer = clips_.buffer(voice.clip);
        if (!buffer) return nullptr;
        const auto silent = std::ranges::find_if(channels_, &Channel::silent);
        Channel* channel = silent != channels_.end() ? &*silent : channelOf(0);
        const float spread = voice.clip.pitchSpread();
        channel->begin(voice, *buffer, 1 + random_.range(-spread, spread));
        return channel;
    }

    Device device_;
    Context context_;
    ClipStore clips_;
    Clock::duration fade_;
    std::array<Channel, channelCount> channels_;
    Random random_;  ///< Not the engine's, which must not depend on there being a device.
};

}  // namespace

bool openAudioDevice(const std::vector<AudioClip>& upcoming) {
    Device device = openDefaultDevice();
    Context context(device ? alcCreateContext(device.get(), nullptr) : nullptr);
    if (!context || !alcMakeContextCurrent(context.get())) {
        logWarning("No sound device; playing without sound.");
        return false;
    }
    audio().setOutput(
        std::make_unique<OpenAlOutput>(std::move(device), std::move(context), upcoming));
    return true;
}

}  // namespace engine
