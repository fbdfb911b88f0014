/*
 * Keeps the reward calendar's progress in the preferences: the day to collect, a claimed flag for
 * each collected day, and a flag that the calendar has begun. `checkForDay` reads them at creation
 * and settles `bonusReady`; `UpdateNextDay` closes a day, stores the next one and restarts the
 * clock.
 */
#include "game/economy/daily/daily_bonus_manager.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace game {

using namespace engine;

namespace {

constexpr char dayKey[] = "DailyBonusDay";
constexpr char startedKey[] = "DailyBonusStarted";

std::string claimedKey(int day) {
    return fmt::format("{}{}isclaimed", dayKey, day);
}

/// From the first day to the one after the last, whatever the profile says.
int storedDay(const std::vector<DailyBonusRewardItem>& days) {
    // With 7 days the result lies in 1 to 8, and 8 is the value that makes `isOver` true.
    return std::clamp(preferences().getInt(dayKey, 1), 1, static_cast<int>(days.size()) + 1);
}

}  // namespace

const DailyBonusRewardItem* DailyBonusManager::getItemByDay(int day) const {
    const auto item = std::ranges::find(rewardItemsList, day, &DailyBonusRewardItem::id);
    return item == rewardItemsList.end() ? nullptr : &*item;
}

void DailyBonusManager::checkForDay() {
    currentDay = storedDay(rewardItemsList);
    // Before the calendar has begun, the first day is ready with no wait. Once the calendar is
    // over, neither branch runs and `bonusReady` stays false.
    if (preferences().getInt(startedKey) == 0) {
        bonusReady = true;
    } else if (!isOver()) {
        isClaimed = preferences().getInt(claimedKey(currentDay)) != 0;
        bonusReady = clock.hasDayPassed() && !isClaimed;
    }
}

void DailyBonusManager::UpdateNextDay() {
    currentDay = storedDay(rewardItemsList);
    // Must come before the increment below, since the key is built from the day being closed.
    preferences().setInt(claimedKey(currentDay), 1);
    preferences().setInt(dayKey, ++currentDay);
    isClaimed = false;
    bonusReady = false;
    markStarted();
}

void DailyBonusManager::markStarted() {
    preferences().setInt(startedKey, 1);
    clock.beginDay();
}

}  // namespace game
