#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Synthesises clips into OpenAL buffers on a thread of its own, so that no frame waits for one.
/// It must end before the OpenAL context, and after the sources that use its buffers.
class ClipStore {
public:
    explicit ClipStore(const std::vector<AudioClip>& upcoming);
    ~ClipStore();

    /// The clip's buffer. Nothing while it is not ready, and then it is the next to be made.
    std::optional<unsigned> buffer(const AudioClip& clip);
    /// Logs the clips that could not be synthesised since the last call. They stay silent.
    void reportFailures();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::deque<AudioClip> queue_;
    /// By name; an entry is made, empty, when work on its clip begins.
    std::map<std::string, std::optional<unsigned>, std::less<>> buffers_;
    std::vector<std::string> failures_;
    std::jthread worker_;
};

}  // namespace engine
