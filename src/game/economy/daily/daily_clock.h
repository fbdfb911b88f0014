#pragma once

#include <string_view>

#include "engine/platform/calendar.h"

namespace game {

/// The reminder that a daily reward sends when its day is over.
struct Reminder {
    int id;
    std::string_view title;
    std::string_view message;
};

/// The stored moment at which a daily reward's current day began. A day is 24 hours from then. A
/// clock that is moved back begins the day again, so the wait is never longer than a day.
class DailyClock {
public:
    constexpr DailyClock(std::string_view key, Reminder reminder)
        : key_(key), reminder_(reminder) {}

    bool isSet() const;
    /// Begins a day now, and schedules the reminder for its end.
    void beginDay() const;
    bool hasDayPassed() const;
    /// 0 once the day has passed.
    engine::UtcTime secondsLeft() const;

private:
    /// A stamp that is missing, cannot be read or lies ahead of the clock becomes now.
    engine::UtcTime began() const;
    void stamp() const;

    std::string_view key_;
    Reminder reminder_;
};

}  // namespace game
