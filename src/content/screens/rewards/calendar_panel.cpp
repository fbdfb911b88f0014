/*
 * Builds the daily bonus page from one large cell, six smaller ones, a footer and a reward pop-up.
 * The cells are made without day or reward and listed in the controller, the large one first. What
 * changes later is read again from the hub's bonus manager by `keepFresh` callbacks, so the
 * widgets follow it without being told. That manager must be in the hub before the page is built,
 * because the footer counts its rewards at once.
 */
#include "content/screens/hud/pop_ups.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/rewards/daily_panels.h"
#include "content/screens/rewards/reward_parts.h"
#include "game/economy/daily/daily_bonus_manager.h"
#include "game/economy/daily/daily_bonus_ui_controller.h"
#include "game/hud/reward_popup_ui_controller.h"

namespace content::rewards {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

constexpr Vec2 todaySize{500, 596};
constexpr Vec2 laterSize{324, 290};
constexpr float footerHeight = 112;
// Both the later days and the footer's progress start here, which keeps them in line beside the
// first cell.
constexpr float laterStart = todaySize.x + padding;

/// `scale` is 1 for the later days.
DailyBonusRewardItemUI& addCell(Object& parent, const Placement& place, const Sprite& plate,
                                float scale) {
    // `scale` sizes the contents only, and the card itself takes its size from `place`. At 1.7 the
    // reward picture is 116 * 1.7 = 197 wide.
    Object& card = kit::picture(parent, "Day", plate, place).object();
    auto& cell = card.add<DailyBonusRewardItemUI>();
    Object& band = kit::picture(card, "Band", theme::plate::flat(theme::ink.withAlpha(0.45f), 12),
                                Placement::topStrip(56 * scale, 6, 6))
                       .object();
    cell.dayText = kit::label(band, "DayText", {}, Placement::inset(gap, 0, gap, 0),
                              theme::text::heading.sized(32 * scale));
    cell.rewardImg = kit::picture(card, "Reward", {}, kit::sized(Vec2{116 * scale}));
    cell.rewardVal = kit::label(card, "Amount", {}, Placement::bottomStrip(64 * scale, gap * scale),
                                theme::text::title.sized(52 * scale));
    cell.rewardImages = rewardSprites();
    return cell;
}

DailyBonusRewardItemUI& addToday(Object& body) {
    auto& cell = addCell(body, Placement::at(anchor::topLeft, todaySize), theme::plate::card, 1.7f);
    Object& rays = kit::rays(cell.object(), kit::sized(Vec2{460}), theme::amber);
    // The rays are added after the cell's other parts and would cover them; first among the
    // siblings, they lie behind.
    rays.setSiblingIndex(0);
    Picture& tick = kit::icon(
        cell.object(), "check",
        Placement::at(anchor::bottomRight, Vec2{80}, {-padding, 1.5f * padding}), theme::green);
    kit::keepFresh(cell.object(), [&cell, &rays, &tick, &plate = cell.object().require<Picture>()] {
        const bool ready = hub().dailyBonusManager->bonusReady;
        plate.sprite = ready ? theme::plate::chosenCard : theme::plate::card;
        rays.setActive(ready);
        // `refItem` may still be null, and then there is no tick. Otherwise a day is ticked once
        // it has passed: item 3 gets its tick when `currentDay` reaches 4.
        tick.setEnabled(cell.refItem && cell.refItem->id < hub().dailyBonusManager->currentDay);
    });
    return cell;
}

Phrase statusOf(const DailyBonusManager& record) {
    // Asked first, so that a finished calendar does not go on to count down to a reward that will
    // not come.
    if (record.isOver()) return "You have collected every reward";
    if (record.bonusReady) return "Today's reward is ready";
    return timeLeft(DailyBonusManager::clock, "Next reward in {}");
}

void addFooter(Object& body, DailyBonusUIController& panel) {
    Button& collect =
        kit::textButton(body, "Collect",
                        {.text = "Collect",
                         .icon = "gift",
                         .tone = kit::Tone::primary,
                         .place = Placement::at(anchor::bottomLeft, {todaySize.x, footerHeight})},
                        [&panel] { panel.CollectReward(); });

    // Counted once, while the page is built; the text and the bar below keep using this number.
    const int days = static_cast<int>(hub().dailyBonusManager->rewardItemsList.size());
    Object& strip = kit::group(body, "Footer", Placement::bottomStrip(footerHeight));
    Object& footer = kit::group(strip, "Progress", Placement::inset(laterStart, 0, 0, 0));
    Label& status = kit::label(footer, "Status", {}, Placement::inset(0, 0, 180, 3 * gap),
                               theme::text::body.aligned(anchor::left));
    Label& count = kit::label(footer, "Collected", {}, Placement::at(anchor::topRight, {170, 64}),
                              theme::text::number.aligned(anchor::right));
    Picture& fill = kit::bar(footer, "Days", Placement::bottomStrip(32, 8), theme::amber, days);
    // `bar` returns the part that fills, so the track behind it is reached through the parent.
    fill.object().parent()->require<Picture>().sprite.color = theme::steel;
    // The widgets are references to objects that outlive this function, so capturing them by
    // reference holds. `days` is a plain local and has to be copied.
    kit::keepFresh(body, [&, days] {
        const DailyBonusManager& record = *hub().dailyBonusManager;
        collect.interactable = record.bonusReady;
        status.setText(statusOf(record));
        // The current day is not counted as collected: on day 4 of 7 this reads "3 / 7", and the
        // bar is filled to 3 / 7.
        count.setText(fmt::format("{} / {}", record.currentDay - 1, days));
        fill.fill = static_cast<float>(record.currentDay - 1) / static_cast<float>(days);
    });
}

}  // namespace

Object& addCalendarPanel(Object& canvas) {
    const Page made = page(canvas, "DailyBonusPanel", "Daily Bonus");
    Object& root = made.root;
    Object& body = made.body;
    auto& panel = root.add<DailyBonusUIController>();

    // The medal and its emblem take the middle of the page, and show only once the first cell is
    // hidden.
    Object& medal = kit::rays(body, Placement::centredAt({0.5f, 0.6f}, Vec2{460}), theme::amber);
    Picture& emblem =
        kit::icon(body, "medal", Placement::centredAt({0.5f, 0.6f}, Vec2{220}), theme::amber);
    panel.listOfItemUI.push_back(addToday(body));
    Object& later =
        kit::grid(body, "LaterDays", Placement::inset(laterStart, 0, 0, footerHeight + padding), 3);
    // Six cells in three columns make two rows, and bring the controller's list to seven.
    for (int i = 0; i < 6; ++i) {
        panel.listOfItemUI.push_back(addCell(later, kit::sized(laterSize), theme::plate::card, 1));
    }
    addFooter(body, panel);
    // The hidden first cell is the sign that no days are left. The capture refers to the cell's
    // object, not to its slot in the list, so the list may grow afterwards.
    const auto daysRanOut = [&today = panel.listOfItemUI.front()->object()] {
        return !today.activeSelf();
    };
    kit::showWhile(medal, daysRanOut);
    kit::showWhile(emblem.object(), daysRanOut);

    panel.rewardImages = rewardSprites();
    panel.rewardClaimUI = addRewardPopUp(root);
    panel.rewardClaimUI->endCB = RewardpopupUIController::Ending::mainScreen;
    return root;
}

}  // namespace content::rewards
