/*
 * Wraps a program's run so that its log lines and its failure come out on the standard error
 * stream and its outcome becomes an exit status.
 */
#include "app/terminal.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/log.h"

namespace app {

using engine::LogLevel;

namespace {

void printLine(std::string_view prefix, std::string_view text) {
    // Pushes out what was already written to standard output, so that the two streams keep their
    // order when both go to one terminal.
    std::fflush(stdout);
    std::fputs(fmt::format("{}: {}\n", prefix, text).c_str(), stderr);
}

}  // namespace

int runProgram(std::string_view name, const std::function<void()>& program,
               const std::function<void(const std::string&)>& failed) {
    const bool verbose = std::getenv("DUSTLINE_LOG") != nullptr;
    const engine::LogReceiver printer([verbose](LogLevel level, std::string_view text) {
        if (level == LogLevel::error) printLine("error", text);
        if (level == LogLevel::warning) printLine("warning", text);
        if (level == LogLevel::info && verbose) printLine("info", text);
    });
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        printLine(name, failure.what());
        if (failed) failed(failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
