#include <fmt/core.h>

#include <map>

#include "comparison.h"

namespace {

/// Keeps each benchmark's best time: on a busy machine, noise only ever adds.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> microseconds;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double time = run.GetAdjustedRealTime();
            double& best = microseconds.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }
};

std::string baselineName(const Comparison& row) {
    return row.subject + ": " + row.baseline;
}

void enlist(const std::string& name, const Comparison::Timed& timed) {
    benchmark::RegisterBenchmark(name.c_str(), timed)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2)
        ->Repetitions(5);
}

}  // namespace

std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> rows;
    return rows;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    for (const Comparison& row : comparisons()) {
        enlist(row.subject, row.timeSubject);
        enlist(baselineName(row), row.timeBaseline);
    }

    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);

    fmt::print("| {:<46} | {:>10} | {:<34} | {:>10} | {:>6} | {:<12} |\n", "what", "µs", "against",
               "µs", "ratio", "limit");
    fmt::print("|{0:-<48}|{0:-<11}:|{0:-<36}|{0:-<11}:|{0:-<7}:|{0:-<14}|\n", "");
    for (const Comparison& row : comparisons()) {
        const double ours = best.microseconds[row.subject];
        const double theirs = best.microseconds[baselineName(row)];
        if (theirs == 0) continue;  // Filtered out.
        const double ratio = ours / theirs;
        fmt::print("| {:<46} | {:>10.1f} | {:<34} | {:>10.1f} | {:>6.2f} | {:<12} |\n", row.subject,
                   ours, row.baseline, theirs, ratio,
                   fmt::format("{}{}", row.limit, ratio > row.limit ? " MISSED" : ""));
    }
}
