#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// Something of ours, timed against a baseline in the same run. Times
/// depend on the machine; their ratio much less so.
struct Comparison {
    using Timed = std::function<void(benchmark::State&)>;

    std::string subject;
    Timed timeSubject;
    std::string baseline;
    Timed timeBaseline;
    double limit;  ///< The highest ratio that we accept.
};

std::vector<Comparison>& comparisons();

/// Adds a row: `const bool added = compare({...});` at file scope.
inline bool compare(Comparison comparison) {
    comparisons().push_back(std::move(comparison));
    return true;
}
