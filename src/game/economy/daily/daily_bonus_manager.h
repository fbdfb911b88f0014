#pragma once

#include <string>
#include <vector>

#include "game/core/constants.h"
#include "game/core/persistent_manager.h"
#include "game/economy/daily/daily_clock.h"
#include "game/economy/daily/reward.h"

namespace game {

/// One day of the calendar.
struct DailyBonusRewardItem {
    std::string name;
    int id = 0;  ///< The day, from 1.
    Reward reward;
};

/// The calendar's record: one day can be collected every 24 hours, in order, until the last.
/// Whether one is ready is decided once for each launch.
class DailyBonusManager : public PersistentManager<DailyBonusManager> {
public:
    static constexpr DailyClock clock{
        "DailyBonusTime",
        {Constants::DAILY_BONUS_NOTIFICATION_ID, "Daily Bonus", "Daily Bonus is Ready"}};

    std::vector<DailyBonusRewardItem> rewardItemsList;
    int currentDay = 1;  ///< The next to collect.
    bool isClaimed = false;
    bool bonusReady = false;

    DailyBonusManager() : PersistentManager(&GameController::dailyBonusManager) {}

    /// Null for a day that the calendar does not have.
    const DailyBonusRewardItem* getItemByDay(int day) const;
    bool isOver() const { return currentDay > std::ssize(rewardItemsList); }
    /// Closes the current day, and begins the wait for the next.
    void UpdateNextDay();
    void markStarted();

private:
    void onFirstCreate() override { checkForDay(); }
    void checkForDay();
};

}  // namespace game
