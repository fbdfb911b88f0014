/*
 * Drives the bonus wheel, the day clock, the notifications, the goals and the daily tasks, and
 * reads the outcome from the wallet, the stored preferences and the notice queue. Time moves in
 * two ways: passHours shifts the calendar in one step, while runFrames and runSeconds let the game
 * itself run, so several tests need both. The Wheel tests press the buttons of a panel built for
 * them; the DailyRewards tests call the managers of the hub directly.
 */
#include <map>

#include "content/screens/kit/panels.h"
#include "content/screens/rewards/daily_panels.h"
#include "engine/platform/application.h"
#include "engine/platform/error.h"
#include "engine/platform/notices.h"
#include "engine/ui/control.h"
#include "game/economy/daily/daily_bonus_controller.h"
#include "game/economy/daily/daily_login_manager.h"
#include "game/economy/daily/daily_login_ui_controller.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/economy/goals/daily_task_manager.h"
#include "game/economy/store_manager.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

// Moves the calendar without running a frame; a negative count turns it back.
void passHours(int hours) {
    calendar().set(calendar().now() + hours * 3600);
}

StoreManager& wallet() {
    return *hub().storeManager;
}

class Wheel : public GameTest {
protected:
    // Must stay declared before wheel, which is initialised through panel.refBonus.
    DailyLoginUIController& panel =
        *build("Menu", [](Object& root) {
             content::rewards::addWheelPanel(content::kit::canvas(root));
         }).getInChildren<DailyLoginUIController>();
    DailyBonusController& wheel = *panel.refBonus;
};

TEST_F(Wheel, ManyDrawsMatchTheWeightsWhichNeedNotComeToAHundred) {
    std::vector<BonusItem> half = wheel.BonusItems;
    // Halving every weight keeps their ratios, so the draws must still match the full percentages
    // of the original list.
    for (BonusItem& item : half) item.ProbabilityPercent /= 2;
    for (std::vector<BonusItem>* items : {&wheel.BonusItems, &half}) {
        std::map<WheelPrize, int> wins;
        for (int i = 0; i < 10'000; ++i)
            ++wins[(*items)[ProbabilityController::ChoiceRandom(*items)].ID];
        for (const BonusItem& item : wheel.BonusItems) {
            // 10,000 draws divided by 100 give a percentage: 4,000 wins read as 40. The spread of
            // such a count is at most half a point, so 1.5 leaves room for three times that.
            EXPECT_NEAR(wins[item.ID] / 100.0, item.ProbabilityPercent, 1.5);
        }
    }
}

TEST_F(Wheel, TheNeedleComesToRestOnThePrizeThatIsPaid) {
    wheel.BonusItems = {{WheelPrize::cash300, 40, 45}, {WheelPrize::cash500, 60, 225}};
    // The spins arrive while the panel is off, so it meets the new balance when it is switched on
    // again.
    panel.object().setActive(false);
    wallet().addSpins(4);
    panel.object().setActive(true);
    for (int spin = 0; spin < 4; ++spin) {
        const int before = wallet().GetTotalCashCount();
        panel.ButtonPressed("Play");
        float lastSeen = 0;
        // The limit of 600 frames keeps a wheel that will not stop from hanging the test. The
        // angle is read before each frame, so lastSeen is the last one shown while the wheel still
        // turned.
        for (int frame = 0; wheel.isTurning() && frame < 600; ++frame) {
            lastSeen = wheel.Arrow->localEuler().z;
            runFrames();
        }
        // The cash gained tells which prize was paid: 300 belongs to the angle 45, and 500 to 225.
        EXPECT_NEAR(lastSeen, wallet().GetTotalCashCount() - before == 300 ? 45 : 225, 1);
        panel.rewardOK();
    }
    EXPECT_EQ(wallet().GetTotalSpins(), 0);
    EXPECT_TRUE(hub().dailyLoginManager->isSpinAvailable);  // Stored spins go first.
}

TEST_F(Wheel, ABoughtSpinIsChargedOnceAndPaidEvenIfThePlayerLeaves) {
    wheel.BonusItems = {{WheelPrize::cash500, 100, 90}};
    const int cash = wallet().GetTotalCashCount();
    // Brings the balance to exactly 8 coins, whatever it was. A spin costs 3, so the balance goes
    // from 8 to 5 to 2.
    wallet().addCoins(8 - wallet().GetTotalCoinsCount());
    panel.ButtonPressed("buySpin");
    panel.ButtonPressed("buySpin");
    runSeconds(1);
    // Leaving and coming back in mid-spin must neither lose the prize nor pay it twice; the 16
    // seconds give the spin time to end.
    panel.object().setActive(false);
    panel.object().setActive(true);
    runSeconds(16);
    EXPECT_EQ(wallet().GetTotalCoinsCount(), 5);
    EXPECT_EQ(wallet().GetTotalCashCount(), cash + 500);

    // This time the game quits during the spin, and the prize must be in the wallet one frame
    // later.
    panel.ButtonPressed("buySpin");
    application().quit();
    runFrames();
    EXPECT_EQ(wallet().GetTotalCashCount(), cash + 1000);

    // The 2 coins left do not pay for a third spin.
    panel.ButtonPressed("buySpin");
    EXPECT_FALSE(wheel.isTurning());
}

TEST_F(Wheel, ChancesAboveAHundredAreAnErrorThatCostsNothing) {
    wheel.BonusItems.front().ProbabilityPercent += 1;
    // With 3 coins the spin can be paid for, so a refusal cannot come from an empty wallet.
    wallet().addCoins(3);
    const int coins = wallet().GetTotalCoinsCount();
    EXPECT_THROW(panel.ButtonPressed("Play"), Error);
    EXPECT_THROW(panel.ButtonPressed("buySpin"), Error);
    // After the error both buttons must work again, or the panel would stay locked.
    EXPECT_TRUE(panel.playBtn->interactable && panel.buyspinBtn->interactable);
    EXPECT_EQ(wallet().GetTotalCoinsCount(), coins);
}

using DailyRewards = GameTest;

TEST_F(DailyRewards, AnUnreadableStampOrAClockMovedBackGrantsNothingForADay) {
    const DailyClock& clock = DailyLoginManager::clock;
    for (const char* stamp :
         {"", "soon", "-9223372036854775808", "9223372036854775807", "253402300799"}) {
        preferences().setString("DailyLoginTime", stamp);
        // The first question after such a stamp starts the wait: the answer is still no 23 hours
        // later and turns to yes at 24.
        EXPECT_FALSE(clock.hasDayPassed()) << stamp;
        passHours(23);
        EXPECT_FALSE(clock.hasDayPassed()) << stamp;
        passHours(1);
        EXPECT_TRUE(clock.hasDayPassed()) << stamp;
    }
    // The stored time now lies ahead of the clock. Waiting for the clock to catch up would take
    // more than 100 hours; instead the next question starts a wait of 24.
    passHours(-100);
    EXPECT_FALSE(clock.hasDayPassed());
    passHours(23);
    EXPECT_FALSE(clock.hasDayPassed());
    passHours(1);
    EXPECT_TRUE(clock.hasDayPassed()) << "a clock put right waits no longer than a day";
}

TEST_F(DailyRewards, DueNotificationsShowOnceAndARepeatingOneComesBack) {
    // Empties the notice queue while counting, so each call counts just what has appeared since
    // the one before. The hours add up: the checks fall at 0, 3, 99, 100 and 108.
    const auto shownAfter = [&](int hours) {
        passHours(hours);
        runFrames(2);
        int count = 0;
        while (notices().take()) ++count;
        return count;
    };
    EXPECT_EQ(shownAfter(0), 0);
    EXPECT_EQ(shownAfter(3), 1);
    EXPECT_EQ(shownAfter(96), 3);  // The wheel's, the tasks', and the repeating one.
    EXPECT_EQ(shownAfter(1), 0);
    EXPECT_EQ(shownAfter(8), 1);
    EXPECT_EQ(preferences().getInt("Notification1"), 1);
}

TEST_F(DailyRewards, AGoalPaysOnlyWhenCompletedAndOnlyOnce) {
    AchievementModel& once = *hub().achievementManager->getModelWithId(1);
    AchievementModel& thrice = *hub().achievementManager->getModelWithId(8);
    const int coins = wallet().GetTotalCoinsCount();
    EXPECT_FALSE(once.claim());
    // Two wins of the same level finish the first goal, whose progress stops at 1, and bring the
    // other to 2, which is not yet enough to claim.
    reportLevelWon(1);
    reportLevelWon(1);
    EXPECT_EQ(once.getProgress(), 1);
    EXPECT_EQ(thrice.getProgress(), 2);
    EXPECT_FALSE(thrice.claim());
    EXPECT_TRUE(once.claim());
    EXPECT_FALSE(once.claim());
    EXPECT_EQ(wallet().GetTotalCoinsCount(), coins + once.rewardType[RewardKind::coins]);
}

TEST_F(DailyRewards, EveryTaskGroupCanBeFinishedAndOpensTheNextOnlyWhenClaimedAndADayOld) {
    DailyTaskManager& tasks = *hub().taskManager;
    const int days = static_cast<int>(tasks.dailyTaskGroupList.size());
    for (int day = 1; day <= days; ++day) {
        ASSERT_EQ(tasks.currentDayId, day);
        // Odd days claim after 1 hour and then wait 23 more; even days wait 24 hours first and
        // claim last. Each condition is thus seen to hold the next group back alone.
        const bool claimsLate = day % 2 == 0;
        passHours(claimsLate ? 24 : 1);
        runSeconds(20);  // One check of the time online.
        for (int i = 0; i < 4; ++i) reportLevelWon(1);
        reportTask(TaskType::markedAnimalKilled);
        if (day == 1) reportTask(TaskType::gunUpgraded);
        EXPECT_FALSE(tasks.checkForDay());

        for (TaskModel& task : tasks.getCurrentDayModel()->dailyTaskModelsList) {
            EXPECT_TRUE(task.claim()) << "day " << day << ": " << task.name;
        }
        if (!claimsLate) {
            EXPECT_FALSE(tasks.checkForDay());
            passHours(23);
        }
        // After the last group there is no next one to open, so the answer is no even with
        // everything claimed.
        EXPECT_EQ(tasks.checkForDay(), day < days);
    }
}

TEST_F(DailyRewards, AStoredTaskDayOutsideTheListResumesAtItsNearestEnd) {
    DailyTaskManager& tasks = *hub().taskManager;
    const int days = static_cast<int>(tasks.dailyTaskGroupList.size());
    // Numbers below 1 resume at the first day and numbers past the end at the last: with 7 groups,
    // 8 and 999 would both give 7.
    for (const auto& [stored, resumed] :
         {std::pair{0, 1}, {-5, 1}, {days + 1, days}, {999, days}}) {
        preferences().setInt("DailyTaskDay", stored);
        tasks.checkForDay();
        EXPECT_EQ(tasks.currentDayId, resumed) << stored;
        EXPECT_NE(tasks.getCurrentDayModel(), nullptr) << stored;
    }
}

}  // namespace
