#pragma once

#include "game/core/constants.h"
#include "game/core/persistent_manager.h"
#include "game/economy/daily/daily_clock.h"

namespace game {

/// The record of the wheel's free spin. Whether there is one is decided once for each launch.
class DailyLoginManager : public PersistentManager<DailyLoginManager> {
public:
    static constexpr DailyClock clock{"DailyLoginTime",
                                      {Constants::DAILY_SPIN_NOTIFICATION_ID, "Free Spin Bonus",
                                       "Exciting bonus is ready for you"}};

    int currentDay = 1;      ///< One more than the free spins that were used.
    bool isClaimed = false;  ///< That day's spin has been used.
    bool isSpinAvailable = false;

    DailyLoginManager() : PersistentManager(&GameController::dailyLoginManager) {}

    /// Uses up today's spin, and begins the wait for the next.
    void UpdateNextDay();
    void consumeTodaysBonus();

    /// Notes the coins paid for a spin that has no prize yet. If the game dies before
    /// `settleStake`, the next launch returns them.
    static void holdStake(int coins);
    static void settleStake();

private:
    void onFirstCreate() override;
    void checkForDay();
    static void returnStake();
};

}  // namespace game
