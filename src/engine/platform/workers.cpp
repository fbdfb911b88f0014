#include "engine/platform/workers.h"

#include <algorithm>
#include <atomic>
#include <latch>
#ifdef __linux__
#include <sched.h>
#endif

namespace engine {
namespace {

constexpr unsigned mostThreads = 7;

/// The cores that this process may run on, which may be fewer than the machine has.
unsigned usableCores() {
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&cores));
    }
#endif
    return std::thread::hardware_concurrency();
}

/// Numbered calls of one job, which any thread may take the next of.
class Batch {
public:
    Batch(std::size_t count, const std::function<void(std::size_t)>& job)
        : job_(job), failures_(count), unfinished_(static_cast<std::ptrdiff_t>(count)) {}

    void takeTurns() {
        for (std::size_t i = next_++; i < failures_.size(); i = next_++) {
            try {
                job_(i);
            } catch (...) {
                failures_[i] = std::current_exception();
            }
            unfinished_.count_down();
        }
    }

    void wait() const {
        unfinished_.wait();
        for (const std::exception_ptr& failure : failures_) {
            if (failure) std::rethrow_exception(failure);
        }
    }

private:
    const std::function<void(std::size_t)>& job_;
    std::vector<std::exception_ptr> failures_;  ///< One place for each call.
    std::atomic<std::size_t> next_ = 0;
    std::latch unfinished_;
};

}  // namespace

Workers::Workers() {
    const unsigned otherCores = std::max(usableCores(), 2u) - 1;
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

void Workers::forEach(std::size_t count, const std::function<void(std::size_t)>& job,
                      const std::function<void()>& meanwhile) {
    // A worker that is slow to wake is not waited for, and must still find the batch.
    const auto batch = std::make_shared<Batch>(count, job);
    for (std::size_t i = 0; i < std::min(count, threads_.size()); ++i) {
        start([batch] { batch->takeTurns(); });
    }
    std::packaged_task<void()> own{[&] {
        if (meanwhile) meanwhile();
    }};
    own();  // What it throws is kept until the batch has ended.
    batch->takeTurns();
    batch->wait();
    own.get_future().get();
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
