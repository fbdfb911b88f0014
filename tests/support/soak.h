#pragma once

#include <cstdlib>

/// Whether tests that repeat a trial run their long form, as `tools/soak` asks with
/// DUSTLINE_SOAK=1.
inline bool soaking() {
    return std::getenv("DUSTLINE_SOAK") != nullptr;
}

inline int trials(int usually, int whenSoaking) {
    return soaking() ? whenSoaking : usually;
}
