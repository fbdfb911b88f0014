/*
 * Checks that Workers makes each call once, even when one throws, and that it respects the
 * process's core limit.
 */
#include "engine/platform/workers.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "engine/platform/error.h"

TEST(Workers, EveryCallIsMadeOnceAndEndsBeforeAFailureIsPassedOn) {
    engine::Workers workers;
    std::vector<int> calls(500);
    // Needs no lock, because each call has an index, and so a counter, of its own.
    const auto count = [&](std::size_t i) { ++calls[i]; };
    const auto fail = [] { throw engine::Error("on purpose"); };
    const auto countAndFail = [&](std::size_t i) {
        count(i);
        if (i == 7) fail();
    };

    workers.forEach(calls.size(), count);
    EXPECT_THROW(workers.forEach(calls.size(), count, fail), engine::Error);
    EXPECT_THROW(workers.forEach(calls.size(), countAndFail), engine::Error);
    // Three rounds leave 3 in every counter. The last round shows that the failure at index 7 did
    // not cancel the remaining calls.
    EXPECT_EQ(std::ranges::count(calls, 3), 500);
}

TEST(Workers, StartNoMoreThreadsThanTheCoresTheProcessMayUse) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed)) {
            CPU_SET(core, &one);
            break;
        }
    }
    // Narrows the calling thread to the first allowed core. This has to come before Workers is
    // made, and threads started from here inherit it.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    std::set<std::thread::id> threads;
    std::mutex mutex;
    {
        engine::Workers workers;
        workers.forEach(40, [&](std::size_t) {
            // Keeps a thread busy for a moment, so that any further helpers would get calls and be
            // counted.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::scoped_lock lock{mutex};
            threads.insert(std::this_thread::get_id());
        });
    }
    // Gives the thread its cores back, for tests that follow in the same process.
    sched_setaffinity(0, sizeof allowed, &allowed);
    // One core leaves a single helper beside the thread that asks.
    EXPECT_LE(threads.size(), 2u);
}
