/*
 * Measures a 24-hour wait from a moment stored as decimal text under the clock's key. The object
 * has no changing state of its own, so its const methods still write to the profile: even
 * `secondsLeft` may store a new stamp, through `began`.
 */
#include "game/economy/daily/daily_clock.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "game/core/parse_number.h"
#include "game/economy/daily/custom_notification_manager.h"

namespace game {

using namespace engine;

bool DailyClock::isSet() const {
    return preferences().has(key_);
}

void DailyClock::beginDay() const {
    stamp();
    CustomNotificationManager::setNotificationWithId(reminder_.id, secondsPerDay, reminder_.title,
                                                     reminder_.message, false);
}

bool DailyClock::hasDayPassed() const {
    const UtcTime oldDate = began();
    logInfo("oldDate: {}", oldDate);
    logInfo("Difference: {}", calendar().now() - oldDate);
    return secondsLeft() == 0;
}

UtcTime DailyClock::secondsLeft() const {
    // A stamp 80,000 seconds old leaves 6,400; one 90,000 seconds old would give -3,600, which
    // becomes 0.
    return std::max<UtcTime>(0, began() + secondsPerDay - calendar().now());
}

UtcTime DailyClock::began() const {
    constexpr UtcTime latest = 253'402'300'799;  // The end of the year 9999.
    const auto stored = parseNumber<UtcTime>(preferences().getString(key_));
    if (stored && *stored >= 0 && *stored <= std::min(latest, calendar().now())) return *stored;
    // Renews the stamp alone; unlike `beginDay`, it schedules no reminder.
    stamp();
    return calendar().now();
}

void DailyClock::stamp() const {
    preferences().setString(key_, std::to_string(calendar().now()));
}

}  // namespace game
