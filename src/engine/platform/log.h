#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { info, warning, error };

/// Hears every log entry for as long as it lives. Main thread only, like the log itself.
/// While no receiver exists, warnings and errors go to the standard error stream.
class LogReceiver {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogReceiver(Function function);
    ~LogReceiver();
    LogReceiver(const LogReceiver&) = delete;
    LogReceiver& operator=(const LogReceiver&) = delete;

private:
    friend void writeLog(LogLevel level, std::string_view text);
    Function function_;
};

void writeLog(LogLevel level, std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Something went wrong outside the game, which carries on without it.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A fault in the game or its data. It fails tests and driver scripts that did not expect it.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `action`, and logs what it throws, so that one broken callback does not end the game.
/// Gives whether it ran to its end.
template <class Action>
bool logFailures(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        writeLog(LogLevel::error, failure.what());
        return false;
    }
}

}  // namespace engine
