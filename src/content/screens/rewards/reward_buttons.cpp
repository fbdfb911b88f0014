/*
 * Builds a column of three buttons, each with a throbbing green mark that shows while something
 * waits to be taken. The marks are driven by small functions that read the managers in the hub, so
 * the buttons keep no state of their own. The calendar is opened directly, while the wheel and the
 * tasks go through the main menu's controller.
 */
#include "content/screens/rewards/reward_buttons.h"

#include <algorithm>

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/ornaments.h"
#include "game/economy/daily/daily_bonus_manager.h"
#include "game/economy/daily/daily_login_manager.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/economy/goals/daily_task_manager.h"
#include "game/economy/store_manager.h"
#include "game/menus/main_menu_ui_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace content::rewards {

using namespace engine;
using namespace game;

namespace {

bool bonusWaits() {
    return hub().dailyBonusManager->bonusReady;
}

bool spinWaits() {
    // Either is enough: the available spin, or a stored count above zero.
    return hub().dailyLoginManager->isSpinAvailable || hub().storeManager->GetTotalSpins() > 0;
}

bool claimWaits() {
    // May be null, and then the achievements alone decide.
    const DailyTaskGroup* today = hub().taskManager->getCurrentDayModel();
    return (today && std::ranges::any_of(today->dailyTaskModelsList, &Goal::isClaimable)) ||
           std::ranges::any_of(hub().achievementManager->achievementModels, &Goal::isClaimable);
}

/// It wears a mark for as long as `waits` says that there is something to take.
void addButton(Object& column, std::string name, kit::ButtonLook look, bool (*waits)(),
               kit::Action action) {
    // Overwrites the caller's place, so that three buttons and two gaps add up to
    // `rewardButtonsSize`.
    look.place = kit::sized({rewardButtonsSize.x, theme::controlHeight});
    Object& button = kit::textButton(column, std::move(name), look, std::move(action)).object();
    button.child("Icon").require<Picture>().sprite.color = theme::amber;
    // The mark's centre lies 6 inside the corner and its radius is 18, so it juts out by 12.
    Object& mark = kit::picture(button, "Waiting", theme::plate::disc(theme::green, theme::ink, 3),
                                Placement::centredAt(anchor::topRight, Vec2{36}, Vec2{-6}))
                       .object();
    kit::throb(mark, 0.15f);
    kit::showWhile(mark, waits);
}

}  // namespace

Object& addRewardButtons(Object& parent, const Placement& place, MainMenuUIController& menu) {
    Object& column = kit::column(parent, "Rewards", place);
    addButton(column, "DailyBonus", {.text = "Daily Bonus", .icon = "calendar"}, bonusWaits,
              kit::clicking([] { openPanel(MenuScreenId::dailyBonus); }));
    addButton(column, "DailyLogin", {.text = "Lucky wheel", .icon = "spin"}, spinWaits,
              [&menu] { menu.ButtonClick("DailyLogin"); });
    addButton(column, "DailyTask", {.text = "Tasks", .icon = "tasks"}, claimWaits,
              [&menu] { menu.ButtonClick("DailyTask"); });
    return column;
}

}  // namespace content::rewards
