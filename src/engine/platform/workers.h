#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that sleep until they are given work, for jobs too short to start threads for.
class Workers {
public:
    Workers();

    /// Jobs begin in the order given. What one throws comes out of its future.
    std::future<void> start(std::function<void()> job);
    /// Calls `job` with each of `0..count`, and waits for them all. This thread takes its share,
    /// once it has done `meanwhile`.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& job,
                 const std::function<void()>& meanwhile = {});
    /// The threads that share a `forEach`, the calling one included.
    std::size_t size() const { return threads_.size() + 1; }

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::deque<std::packaged_task<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
