#pragma once

#include <chrono>
#include <span>
#include <string>

namespace drive {

class Driver;

/// How long `work` takes.
template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// The smallest sample that `fraction` of them do not exceed; 0 when there are none.
double percentile(std::span<const double> samples, double fraction);
double residentMebibytes();

/// One line of JSON on the frames since the last call. If none was drawn, one is drawn now.
std::string takeStatistics(Driver& driver);

}  // namespace drive
