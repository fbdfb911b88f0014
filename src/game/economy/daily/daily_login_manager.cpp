/*
 * Records the wheel's free spin and the coins staked on a bought one. At creation it loads the day
 * and its claimed flag, lets `checkForDay` decide whether a spin is on offer, and then pays back a
 * stake left from an earlier run. During play, `UpdateNextDay` closes a free spin, while
 * `holdStake` and `settleStake` bracket a bought one.
 */
#include "game/economy/daily/daily_login_manager.h"

#include "engine/platform/preferences.h"
#include "game/core/one_more.h"
#include "game/economy/goals/progress_reports.h"
#include "game/economy/store_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr char dayKey[] = "DailyLoginDay";
constexpr char startedKey[] = "DailyLoginStarted";
constexpr char stakeKey[] = "SpinStake";

std::string claimedKey(int day) {
    return fmt::format("{}{}isClaimed", dayKey, day);
}

}  // namespace

void DailyLoginManager::onFirstCreate() {
    if (!preferences().has(dayKey)) preferences().setInt(dayKey, 1);
    currentDay = preferences().getInt(dayKey, 1);
    isClaimed = preferences().getInt(claimedKey(currentDay)) != 0;
    checkForDay();
    returnStake();
}

void DailyLoginManager::checkForDay() {
    if (preferences().getInt(startedKey) == 0) {
        clock.beginDay();
        preferences().setInt(startedKey, 1);
        logInfo("started{}", calendar().now());
        isSpinAvailable = true;
    } else if (clock.hasDayPassed()) {
        // Using day 1's spin stores day 2 and restarts the clock, so a launch 25 hours later finds
        // day 2 unclaimed and offers its spin.
        isSpinAvailable = !isClaimed;
        if (isClaimed) UpdateNextDay();
    } else {
        // The first day's spin is given at the first launch, not a day later, so it waits for the
        // player over later launches of that day. Each later day begins when a spin is used.
        isSpinAvailable = currentDay == 1 && !isClaimed;
    }
}

void DailyLoginManager::UpdateNextDay() {
    // Must run before `currentDay` moves on, because the claimed flag is stored under the day
    // being closed. `isClaimed` then stays true until the next launch reads the new day's flag.
    consumeTodaysBonus();
    currentDay = oneMore(preferences().getInt(dayKey, 1));
    preferences().setInt(dayKey, currentDay);
    clock.beginDay();
    // The count starts at 1, so the third step brings it to 4.
    if (currentDay == 4) reportMilestone(Milestone::thirdFreeSpin);
}

void DailyLoginManager::consumeTodaysBonus() {
    preferences().setInt(claimedKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}

void DailyLoginManager::holdStake(int coins) {
    preferences().setInt(stakeKey, coins);
}

void DailyLoginManager::settleStake() {
    preferences().remove(stakeKey);
}

void DailyLoginManager::returnStake() {
    const int coins = preferences().getInt(stakeKey);
    // The store manager must already exist when this manager is first created.
    if (coins > 0) hub().storeManager->addCoins(coins);
    settleStake();
}

}  // namespace game
