#pragma once

#include <limits>

namespace game {

/// The next count, or the same at the very top: one read from a profile may be any number.
constexpr int oneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace game
