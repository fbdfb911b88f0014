/*
 * Lays out the page for spinning the wheel, with the wheel on the left, the spin count and buttons
 * on the right, and a hidden prize window. addWheelPanel() creates the controller first, and the
 * helpers store in it the widgets that it has to reach. Presses go back to it as action names or
 * as rewardOK(). The free-spin status and the prize picture are instead read from the game's state
 * by refresh callbacks.
 */
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/rewards/daily_panels.h"
#include "content/screens/rewards/reward_parts.h"
#include "content/screens/rewards/wheel.h"
#include "game/economy/daily/daily_login_manager.h"
#include "game/economy/daily/daily_login_ui_controller.h"

namespace content::rewards {

using namespace engine;
using namespace game;
using theme::controlHeight;
using theme::gap;
using theme::padding;

namespace {

constexpr float sideWidth = 600;

void addSpinCount(Object& side, DailyLoginUIController& panel) {
    Object& card =
        kit::picture(side, "Spins", theme::plate::card, kit::sized({sideWidth, 320})).object();
    kit::label(card, "Caption", "Your spins", Placement::topStrip(48, padding, padding),
               theme::text::caption.sized(34));
    // Starts blank. Nothing here writes the number; the label is only handed to the controller.
    panel.spinsCountText =
        kit::label(card, "SpinCount", {}, Placement::inset(padding, 80, padding, 96),
                   theme::text::title.sized(124).colored(theme::amber));
    Label& status = kit::label(card, "Status", {}, Placement::bottomStrip(80, gap, padding),
                               theme::text::body.sized(30).wrapped());
    // Asks the login manager again at each refresh, so the text changes from the countdown to the
    // ready message without any event. The time left goes where the braces stand.
    kit::keepFresh(card, [&status] {
        status.setText(hub().dailyLoginManager->isSpinAvailable
                           ? "Today's free spin is ready"
                           : timeLeft(DailyLoginManager::clock, "Next free spin in {}"));
    });
}

void addButtons(Object& side, DailyLoginUIController& panel) {
    // The strings given to ButtonPressed() here and in addWheelPanel() are plain text that the
    // compiler cannot check, so a renamed action has to change on both sides.
    panel.playBtn = kit::textButton(side, "Spin",
                                    {.text = "Spin",
                                     .icon = "spin",
                                     .tone = kit::Tone::primary,
                                     .place = kit::sized({sideWidth, 128})},
                                    [&panel] { panel.ButtonPressed("Play"); });
    panel.buyspinBtn =
        kit::textButton(side, "BuySpin",
                        {.text = tr("Spin for {} coins", DailyLoginUIController::spinPrice),
                         .icon = "coin",
                         .place = kit::sized({sideWidth, controlHeight})},
                        [&panel] { panel.ButtonPressed("buySpin"); });
    // Swaps the picture of the button's icon for the coin sprite used for currency. The child is
    // found by its name, so the button has to be built with an icon first.
    panel.buyspinBtn->object().child("Icon").require<Picture>().sprite =
        kit::currencySprite(kit::Currency::coins);
}

void addPrizeWindow(Object& root, DailyLoginUIController& panel) {
    const kit::Dialog window = kit::dialog(root, "SpinReward", "You win!", {820, 680});
    kit::rays(window.body, Placement::centredAt(anchor::top, Vec2{380}, {0, -160}), theme::amber);
    Picture& prize = kit::picture(window.body, "Prize", {},
                                  Placement::centredAt(anchor::top, Vec2{180}, {0, -160}));
    // The winner changes from spin to spin, so the picture is looked up at each refresh instead of
    // being set once. It reads through panel.refBonus, which addWheelPanel() fills before it
    // builds this window.
    kit::keepFresh(window.root,
                   [&prize, &panel] { prize.sprite = prizeSprite(panel.refBonus->winnerId); });
    panel.rewardText = kit::label(window.body, "RewardText", {}, Placement::bottomStrip(64),
                                  theme::text::heading.sized(44));
    // Assigning `keys` replaces the whole list, so Enter is named again beside Escape. Either key
    // then runs rewardOK(), just as a click does.
    kit::textButton(window.buttons, "OK",
                    {.text = "OK", .tone = kit::Tone::primary, .key = Key::enter},
                    [&panel] { panel.rewardOK(); })
        .keys = {Key::enter, Key::escape};
    panel.rewardPanel = window.root;
    // The window stays hidden until it is activated through panel.rewardPanel.
    window.root.setActive(false);
}

}  // namespace

Object& addWheelPanel(Object& canvas) {
    const Page made = page(canvas, "DailySpinPanel", "Lucky wheel");
    Object& root = made.root;
    Object& body = made.body;
    auto& panel = root.add<DailyLoginUIController>();
    kit::onBack(root, [&panel] { panel.ButtonPressed("Exit"); });
    // Must come before the prize window, whose refresh callback dereferences refBonus.
    panel.refBonus = addWheel(body, Placement::at(anchor::left, wheelSize, {2 * padding, 0}));

    // The column stacks its children in the order in which they are added: count, spin button, buy
    // button.
    Object& side = kit::column(body, "Side", Placement::rightStrip(sideWidth, 2 * padding),
                               anchor::centre, 1.5f * gap);
    addSpinCount(side, panel);
    addButtons(side, panel);
    // Added to the root after the page's body, not inside it, so the dialog can cover the wheel
    // and the side column.
    addPrizeWindow(root, panel);
    return root;
}

}  // namespace content::rewards
