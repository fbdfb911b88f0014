/*
 * Renders clips into OpenAL buffers on a worker thread, fed by a queue that one mutex guards
 * together with the map and the failures. A clip leaves the queue for an empty map entry, which
 * later receives its buffer or, after a failure, stays empty for good.
 */
#include "engine/audio/clip_store.h"

#include <AL/al.h>

#include <utility>

#include "engine/audio/wav_file.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

ALuint upload(const AudioClip& clip) {
    const std::vector<std::int16_t> samples = toPcm16(clip.render());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so they may go when this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate);
    return buffer;
}

}  // namespace

ClipStore::ClipStore(const std::vector<AudioClip>& upcoming)
    : queue_(upcoming.begin(), upcoming.end()),
      worker_([this](const std::stop_token& stop) { work(stop); }) {}

ClipStore::~ClipStore() {
    worker_.request_stop();
    // Joined before the buffers go, as the worker may still be filling an entry; after that the
    // map needs no lock.
    worker_.join();
    for (const auto& [name, buffer] : buffers_) {
        if (buffer) alDeleteBuffers(1, &*buffer);
    }
}

std::optional<unsigned> ClipStore::buffer(const AudioClip& clip) {
    const std::scoped_lock lock(mutex_);
    // An empty entry is being made or has failed, and is not queued again.
    if (const auto found = buffers_.find(clip.name()); found != buffers_.end())
        return found->second;
    // A clip that already waits moves to the front instead of standing there twice.
    std::erase(queue_, clip);
    queue_.push_front(clip);
    wanted_.notify_one();
    return std::nullopt;
}

void ClipStore::reportFailures() {
    const std::scoped_lock lock(mutex_);
    for (const std::string& failure : std::exchange(failures_, {})) logError("{}", failure);
}

void ClipStore::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop request the wait still returns true if clips are queued, hence the second test.
    while (wanted_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const AudioClip clip = std::move(queue_.front());
        queue_.pop_front();
        const auto [entry, isNew] = buffers_.try_emplace(std::string(clip.name()));
        if (!isNew) continue;
        // Rendering goes on without the lock, so buffer() need not wait for it. `entry` stays
        // valid, as inserting into a map moves no other entry.
        lock.unlock();
        try {
            const ALuint buffer = upload(clip);
            lock.lock();
            entry->second = buffer;
        } catch (const std::exception& failure) {
            lock.lock();
            failures_.push_back(fmt::format("Sound \"{}\": {}", clip.name(), failure.what()));
        }
    }
}

}  // namespace engine
