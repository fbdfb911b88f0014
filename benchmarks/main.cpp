#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "app/terminal.h"
#include "comparison.h"
#include "play_benchmark.h"

namespace {

/// Keeps each benchmark's best time: on a busy machine, noise only ever adds.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> milliseconds;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double time = run.GetAdjustedRealTime();
            double& best = milliseconds.try_emplace(run.run_name.function_name, time).first->second;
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
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5);
}

void print(const Row& row) {
    const double ratio = row.milliseconds / row.baselineMilliseconds;
    fmt::print("| {:<46} | {:>8.4g} | {:<30} | {:>8.4g} | {:>6.2f} | {:<11} | {}\n", row.subject,
               row.milliseconds, row.baseline, row.baselineMilliseconds, ratio,
               fmt::format("{}{}", row.limit, verdict(ratio, row.limit)), row.notes);
}

}  // namespace

std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> rows;
    return rows;
}

int main(int argc, char** argv) {
    // The repetitions of all rows take turns, so that a row and its baseline meet a shared machine
    // in the same moods. What is given on the command line comes later, and wins.
    std::string takeTurns = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv, argv + argc};
    arguments.insert(arguments.begin() + 1, takeTurns.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
    for (const Comparison& row : comparisons()) {
        enlist(row.subject, row.timeSubject);
        enlist(baselineName(row), row.timeBaseline);
    }

    return app::runProgram("dustline-bench", [] {
        const std::vector<Row> played = measurePlay(benchmark::GetBenchmarkFilter());
        BestTimes best;
        benchmark::RunSpecifiedBenchmarks(&best);

        fmt::print("| {:<46} | {:>8} | {:<30} | {:>8} | {:>6} | {:<11} | also\n", "what", "ms",
                   "against", "ms", "ratio", "limit");
        fmt::print("|{0:-<48}|{0:-<9}:|{0:-<32}|{0:-<9}:|{0:-<7}:|{0:-<13}|---\n", "");
        for (const Comparison& row : comparisons()) {
            const double ours = best.milliseconds[row.subject];
            const double theirs = best.milliseconds[baselineName(row)];
            // A filter may run one side alone, and a row with one side unmeasured means nothing.
            if (ours > 0 && theirs > 0) print({row.subject, ours, row.baseline, theirs, row.limit});
        }
        for (const Row& row : played) print(row);
    });
}
