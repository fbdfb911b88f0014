/*
 * Builds the page of daily tasks and achievements as two tabs, each with a summary card at the
 * side and a scrolling list. The lists are given a recipe for a row, `buildRow`, which makes the
 * widgets and hands them to a `GoalRow`. From then on, `keepFresh` callbacks colour the rows by
 * the state of their claim button and rewrite the summary texts from the hub's managers. The tabs
 * are told apart by their index in the panel's arrays, so the order in which they are added
 * matters.
 */
#include <algorithm>

#include "content/screens/hud/pop_ups.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/choices.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/rewards/daily_panels.h"
#include "content/screens/rewards/reward_parts.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/economy/goals/daily_task_manager.h"
#include "game/economy/goals/goal_lists.h"
#include "game/economy/goals/goal_row.h"
#include "game/economy/goals/task_panel_ui.h"
#include "game/hud/reward_popup_ui_controller.h"
#include "game/menus/scrollable_ui.h"

namespace content::rewards {

using namespace engine;
using namespace game;
using theme::controlHeight;
using theme::gap;
using theme::padding;

namespace {

constexpr float sideWidth = 360;
constexpr Vec2 rowSize{1128, 168};
constexpr Vec2 claimSize{210, 80};
constexpr float rewardWidth = 170;

void addProgress(Object& words, GoalRow& row) {
    constexpr float countWidth = 120;
    Object& strip = kit::group(words, "Progress", Placement::bottomStrip(36));
    // The bar stops `countWidth` short of the right edge, and the label takes that space less one
    // gap, which keeps the two apart.
    row.progressVal = kit::bar(strip, "Bar", Placement::inset(0, 8, countWidth, 8), theme::green);
    row.stepsCount = kit::label(strip, "Steps", {}, Placement::rightStrip(countWidth - gap),
                                theme::text::number.sized(30).aligned(anchor::left));
}

void addClaim(Object& card, GoalRow& row) {
    Object& prize = kit::group(card, "Prize",
                               Placement::rightStrip(rewardWidth, claimSize.x + padding, padding));
    row.rewardImage = kit::picture(prize, "RewardIcon", {}, Placement::topStrip(56));
    row.reward = kit::label(prize, "Reward", {}, Placement::bottomStrip(48), theme::text::number);
    row.rewardSprites = rewardSprites();

    // The button and the "Claimed" mark share this place, so only one of them should be active at
    // a time.
    const auto place = Placement::at(anchor::right, claimSize, {-1.5f * gap, 0});
    row.claimButton = kit::textButton(
        card, "Claim", {.text = "Claim", .tone = kit::Tone::positive, .place = place},
        [&row] { row.ClaimPressed(); });
    Object& claimed = kit::group(card, "Claimed", place);
    kit::icon(claimed, "check", Placement::topStrip(44), theme::green);
    kit::label(claimed, "Caption", "Claimed", Placement::bottomStrip(36), theme::text::caption);
    row.claimed = claimed;
}

void buildRow(Object& card) {
    card.add<Widget>().place(kit::sized(rowSize));
    auto& plate = card.add<Picture>(theme::plate::card);
    auto& row = card.add<GoalRow>();
    // The right inset is the width of the claim button and the prize plus padding, so long texts
    // do not run under them. It has to change along with the strips in `addClaim`.
    Object& words = kit::group(
        card, "Words", Placement::inset(padding, gap, claimSize.x + rewardWidth + padding, gap));
    row.heading = kit::label(words, "Heading", {}, Placement::topStrip(48),
                             theme::text::heading.aligned(anchor::left));
    // Fills what the heading's 48 above and the progress strip's 36 below leave free.
    row.details = kit::label(
        words, "Details", {}, Placement::inset(0, 48, 0, 36),
        theme::text::body.sized(28).colored(theme::muted).aligned(anchor::left).wrapped());
    addProgress(words, row);
    addClaim(card, row);
    // Must come after `addClaim`, which sets the `claimButton` that is dereferenced here.
    kit::keepFresh(card, [&plate, &button = *row.claimButton] {
        button.object().require<Picture>().sprite =
            button.interactable ? theme::plate::positive : theme::plate::secondary;
        button.object().child("Caption").require<Label>().style.color =
            button.interactable ? theme::ink : theme::muted;
        // The button's state stands for the goal's: hidden gives the locked plate, pressable the
        // chosen one, and shown but not pressable the plain one. Hidden is tested first, since a
        // hidden button may still be interactable.
        plate.sprite = !button.object().activeSelf() ? theme::plate::lockedCard
                       : button.interactable         ? theme::plate::chosenCard
                                                     : theme::plate::card;
    });
}

/// What a tab shows beneath the tabs.
struct Summary {
    // The members are references, so a copy kept by a callback still reaches the same widgets.
    Object& rays;
    Label& figure;
    Label& note;
};

Summary addSummary(Object& content, const std::string& icon) {
    Object& card = kit::picture(content, "Summary", theme::plate::well,
                                Placement::at(anchor::bottomLeft, {sideWidth, 516}))
                       .object();
    // Puts the emblem's centre at 0.7 * 516 = 361 above the card's foot. Its icon then spans 291
    // to 431, clear of the figure at 160 to 240.
    const Vec2 emblem{0.5f, 0.7f};
    Object& rays = kit::rays(card, Placement::centredAt(emblem, Vec2{300}), theme::amber);
    kit::icon(card, icon, Placement::centredAt(emblem, Vec2{140}), theme::amber);
    return {
        rays,
        kit::label(card, "Figure", {}, Placement::bottomStrip(80, 160, gap), theme::text::title),
        kit::label(card, "Note", {}, Placement::bottomStrip(140, gap, 1.5f * gap),
                   theme::text::body.sized(28).colored(theme::muted).wrapped())};
}

// `List` is the controller to add; it needs a `scroller` and a `rowPrefab`.
template <class List>
List& addList(Object& content) {
    auto& list = content.add<List>();
    Object& rows = kit::scrollView(content, "List", Placement::inset(sideWidth + padding, 0, 0, 0));
    list.scroller = rows.add<ScrollableUi>();
    list.scroller->Gap = static_cast<int>(gap);
    // Only the name and the building function are stored, so no row exists yet at this point.
    list.rowPrefab = {"Goal", buildRow};
    return list;
}

Phrase taskNote(DailyTaskManager& tasks) {
    const DailyTaskGroup* today = tasks.getCurrentDayModel();
    // A missing group counts as unfinished, while an empty list counts as finished, because
    // `all_of` holds for it.
    if (!today || !std::ranges::all_of(today->dailyTaskModelsList, &Goal::isClaimed)) {
        return tasks.isLastDay() ? "These are the last tasks"
                                 : "Claim every task to open the next day";
    }
    if (tasks.isLastDay()) return "You have finished every task";
    // Caught before `timeLeft`, whose own text for zero speaks of starting the game again, where
    // here reopening the page is asked for.
    if (DailyTaskManager::clock.secondsLeft() == 0) return "Open this page again for new tasks";
    return timeLeft(DailyTaskManager::clock, "New tasks in {}");
}

void fillTasks(Object& content) {
    const Summary summary = addSummary(content, "tasks");
    // The figure is left to the list's controller as its day count; only the note is written here.
    addList<DailyTaskUIController>(content).dayCount = summary.figure;
    // `summary` is a local and is copied into the callback, which runs long after this function
    // returns.
    kit::keepFresh(content, [summary] { summary.note.setText(taskNote(*hub().taskManager)); });
}

void fillAchievements(Object& content) {
    const Summary summary = addSummary(content, "trophy");
    addList<AchievementsUIController>(content);
    summary.note.setText("Achievements earned");
    kit::keepFresh(content, [summary] {
        const auto& all = hub().achievementManager->achievementModels;
        // Counted afresh each time: 3 completed out of 12 read "3 / 12".
        summary.figure.setText(
            fmt::format("{} / {}", std::ranges::count_if(all, &Goal::isCompleted), all.size()));
    });

    auto& shine = content.add<AchievmentsHandlerAnimation>();
    shine.anim_value = AchievmentsHandlerAnimation::Delay::brief;
    shine.effect = summary.rays;
    shine.ach_Panel = content;
    kit::easeIn(summary.rays);
    // The rays start hidden here and are handed to `shine` as its effect, whereas the tasks tab
    // leaves its own showing.
    summary.rays.setActive(false);
}

/// Returns its content, hidden and empty.
Object& addTab(Object& body, TaskPanelUI& panel, const std::string& name, kit::ButtonLook look) {
    // The size before the additions below is this tab's index: the first gets 0 and sits at the
    // top, the second gets 1 and sits one control and one gap lower.
    const int id = static_cast<int>(panel.panelsArray.size());
    look.place = Placement::at(anchor::topLeft, {sideWidth, controlHeight},
                               {0, -(controlHeight + gap) * static_cast<float>(id)});
    const kit::Tab tab = kit::tab(body, name, look, [&panel, id] { panel.setSelectedBtn(id); });
    Object& content = kit::group(body, name + "Content");
    content.setActive(false);
    // Both arrays grow together, so that one index finds a tab's content and its highlight.
    panel.panelsArray.push_back(content);
    panel.selectedPanel.push_back(tab.highlight);
    return content;
}

}  // namespace

Object& addTaskPanel(Object& canvas) {
    const Page made = page(canvas, "DailyTaskPanel", "Tasks and achievements");
    Object& root = made.root;
    Object& body = made.body;
    auto& panel = root.add<TaskPanelUI>();
    kit::onBack(root, [&panel] { panel.Exit(); });
    // Added first, so the tasks have index 0 and the achievements index 1.
    fillTasks(addTab(body, panel, "Tasks", {.text = "Daily tasks", .icon = "tasks"}));
    fillAchievements(
        addTab(body, panel, "Achievements", {.text = "Achievements", .icon = "trophy"}));
    panel.rewardSprites = rewardSprites();
    panel.rewardScreen = addRewardPopUp(root);
    return root;
}

}  // namespace content::rewards
