/*
 * Builds the two defeat dialogs: the offer to continue and the final "Level failed" screen. Each
 * starts hidden, carries its controller component on the dialog's root, and is stored in the
 * UIController by that root. Buttons call straight into the controller, which also receives
 * references to the widgets it works with. Both dialogs share addReason for the emblem and text;
 * only the failed screen then calls addConsequence, which takes part of the reason's space for a
 * line of story.
 */
#include "content/screens/hud/parts.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/readouts.h"
#include "engine/scene/chance.h"
#include "game/core/game_controller.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/core/sound_controller.h"
#include "game/hud/level_failed_ui.h"
#include "game/hud/retry_ui_controller.h"
#include "game/hud/ui_controller.h"

namespace content {

using namespace engine;
using namespace game;
using kit::Tone;
using theme::gap;
using theme::padding;

namespace {

constexpr float emblemSize = 150;

/// A red emblem, and beside it the label that gives the reason.
Label& addReason(const kit::Dialog& dialog, const char* icon) {
    addCashChip(dialog.window, {padding, 1.5f * gap});
    Object& emblem = kit::picture(dialog.body, "Emblem",
                                  theme::plate::disc(theme::red.withAlpha(0.14f), theme::red, 4),
                                  Placement::at(anchor::topLeft, Vec2{emblemSize}, {gap, 0}))
                         .object();
    kit::icon(emblem, icon, Placement::inset(padding), theme::red);

    // The emblem starts one gap in from the left and two more gaps separate it from the text. The
    // label takes the remaining width and the emblem's height, so its text is centred beside the
    // emblem.
    const float indent = emblemSize + 3 * gap;
    const Vec2 size{kit::widgetOf(dialog.body).size().x - indent, emblemSize};
    return kit::label(dialog.body, "Reason", {}, Placement::at(anchor::topRight, size),
                      theme::text::paragraph.sized(38).aligned(anchor::left));
}

/// What the defeat means for the story, in the level's own words, above the reason.
void addConsequence(Label& reason) {
    const auto* level = findLevelInTable(hub().SelectedMission, hub().SelectedLevel);
    // With no table entry or no lines to pick from, the reason keeps the full height and the style
    // that addReason gave it.
    if (!level || level->lvlFailedStrings.empty()) return;

    constexpr float height = 64;
    Widget& room = kit::widgetOf(reason.object());
    // Read before the label is placed anew below, since both texts share this width.
    const float width = room.size().x;
    // Added to the reason's parent, so the two are siblings and can split the space. The line is
    // picked once, when the screen is built, not each time it is shown.
    kit::label(*reason.object().parent(), "Consequence",
               cosmeticChance().pick(level->lvlFailedStrings),
               Placement::at(anchor::topRight, {width, height}),
               theme::text::heading.sized(44).aligned(anchor::left));
    // Of the 150 units the heading takes the top 64, and the reason moves down by 64 and keeps the
    // other 86.
    room.place(Placement::at(anchor::topRight, {width, emblemSize - height}, {0, -height}));
    // Smaller and aligned to the top, so that the reason follows directly under the heading in its
    // reduced space.
    reason.style = reason.style.sized(32).colored(theme::muted).aligned(anchor::topLeft);
}

}  // namespace

void addContinueOffer(Object& parent, UIController& hud) {
    const kit::Dialog dialog = kit::dialog(parent, "ContinueOffer", "Continue?", {1180, 520});
    auto& offer = kit::hidden(dialog.root).add<RetryUIController>();
    offer.detail = addReason(dialog, "heart");
    offer.timerSprite =
        kit::bar(dialog.body, "Countdown", Placement::bottomStrip(28), theme::red, 5);

    // The three widths, 260 + 380 + 444 = 1084, have to fit with their spacing into the dialog's
    // 1180. Widen the dialog if a longer label needs more room.
    const auto wide = [](float width) { return kit::sized({width, theme::controlHeight}); };
    kit::textButton(dialog.buttons, "GiveUp",
                    {.text = "Give up", .place = wide(260), .key = Key::escape},
                    kit::clicking([&offer] { offer.cancel(); }));
    // Has no key of its own, unlike its neighbours: escape gives up and enter pays.
    offer.watchVideo =
        kit::textButton(
            dialog.buttons, "WatchVideo",
            {.text = "Watch video", .icon = "video", .tone = Tone::positive, .place = wide(380)},
            kit::clicking([&offer] { offer.ContinueWithVideo(); }))
            .object();
    // The price goes into the text here, once, so the caption does not follow later changes by
    // itself.
    offer.retryBtn = kit::textButton(dialog.buttons, "ContinueWithCash",
                                     {.text = tr("Continue for {}", RetryUIController::price),
                                      .icon = "cash",
                                      .tone = Tone::primary,
                                      .place = wide(444),
                                      .key = Key::enter},
                                     kit::clicking([&offer] { offer.retryPressed(); }))
                         .object();
    hud.retryUI = dialog.root;
}

void addLevelFailed(Object& parent, UIController& hud) {
    const kit::Dialog dialog = kit::dialog(parent, "LevelFailed", "Level failed", {1180, 470});
    auto& screen = kit::hidden(dialog.root).add<LevelFailedUI>();
    dialog.title.style.color = theme::red;
    screen.failedString = addReason(dialog, "skull");
    // Has to come after addReason, whose label it shrinks and restyles.
    addConsequence(*screen.failedString);
    // The dialog is built hidden along with the rest of the HUD, so the voice is tied to its being
    // shown, not to its being built.
    kit::whenShown(dialog.root, [] { hub().soundController->PlayGameOverVoice(); });

    // Menu and Replay call the same method, and this string is all that tells them apart there.
    // Keep it in step with UIClicks when renaming a button.
    kit::textButton(dialog.buttons, "Menu", {.text = "Menu", .icon = "home", .key = Key::escape},
                    [&screen] { screen.UIClicks("Menu"); });
    // Starts hidden inside the dialog, so showing the dialog alone does not bring it out; the
    // controller gets the reference for that.
    screen.videoBtn = kit::hidden(kit::textButton(dialog.buttons, "WatchVideo",
                                                  {.text = tr("+{} cash", LevelFailedUI::videoCash),
                                                   .icon = "video",
                                                   .tone = Tone::positive},
                                                  kit::clicking([&screen] { screen.WatchVideo(); }))
                                      .object());
    kit::textButton(dialog.buttons, "Replay",
                    {.text = "Replay", .icon = "replay", .tone = Tone::primary, .key = Key::enter},
                    [&screen] { screen.UIClicks("Replay"); });
    hud.levelFailedUI = dialog.root;
}

}  // namespace content
