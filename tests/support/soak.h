#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

/// Whether tests that repeat a trial run their long form, as `tools/soak` asks with
/// DUSTLINE_SOAK=1.
inline bool soaking() {
    return std::getenv("DUSTLINE_SOAK") != nullptr;
}

inline int trials(int usually, int whenSoaking) {
    return soaking() ? whenSoaking : usually;
}

/// The seed of a test's random inputs: `usually`, unless DUSTLINE_SEED names another, so that a
/// long run can try inputs that the usual one never makes. A failure names the input itself.
inline std::uint64_t seedOfTrials(std::uint64_t usually = 1) {
    const char* chosen = std::getenv("DUSTLINE_SEED");
    return chosen ? std::stoull(chosen) : usually;
}
