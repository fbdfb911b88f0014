#include "engine/platform/workers.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

constexpr unsigned mostThreads = 7;

}  // namespace

Workers::Workers() {
    const unsigned otherCores = std::max(std::thread::hardware_concurrency(), 2u) - 1;
    while (threads_.size() < std::min(otherCores, mostThreads)) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

std::future<void> Workers::start(std::function<void()> job) {
    std::unique_lock lock{mutex_};
    std::future<void> done = jobs_.emplace_back(std::move(job)).get_future();
    lock.unlock();
    wanted_.notify_one();
    return done;
}

void Workers::forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::future<void>> shares;
    while (shares.size() + 1 < count && shares.size() < threads_.size()) {
        shares.push_back(start(takeTurns));
    }
    // Even if it fails, the others must end before what they refer to does.
    shares.push_back(std::async(std::launch::deferred, takeTurns));
    std::for_each(shares.rbegin(), shares.rend(), [](const auto& share) { share.wait(); });
    for (std::future<void>& share : shares) share.get();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    while (wanted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        std::packaged_task<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
