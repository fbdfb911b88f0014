#include "engine/platform/workers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/error.h"

TEST(Workers, EveryCallIsMadeOnceAndEndsBeforeAFailureIsPassedOn) {
    engine::Workers workers;
    std::vector<int> calls(500);
    const auto count = [&](std::size_t i) { ++calls[i]; };
    const auto fail = [] { throw engine::Error("on purpose"); };
    const auto countAndFail = [&](std::size_t i) {
        count(i);
        if (i == 7) fail();
    };

    workers.forEach(calls.size(), count);
    EXPECT_THROW(workers.forEach(calls.size(), count, fail), engine::Error);
    EXPECT_THROW(workers.forEach(calls.size(), countAndFail), engine::Error);
    EXPECT_EQ(std::ranges::count(calls, 3), 500);
}
