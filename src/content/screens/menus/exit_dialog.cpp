/*
 * Builds the dialog that asks whether to quit, and hands its movable parts to an
 * `ExitUIController`. The title, question and answers sit in a window that clips its children,
 * while the row of links hangs from the stage outside that window. Button presses go back to the
 * controller, which lives on the page's root.
 */
#include "content/screens/kit/ease_in.h"
#include "content/screens/menus/page.h"
#include "content/screens/menus/panels.h"
#include "game/economy/promotion/links.h"
#include "game/menus/exit_ui_controller.h"

namespace content::menus {

using namespace engine;
using game::ExitUIController;

namespace {

constexpr Vec2 windowSize{900, 500};

/// A button for each link that is set, in a row that waits off the screen.
Widget& addLinks(Object& stage, ExitUIController& dialog) {
    const std::pair<const char*, Phrase> links[] = {{"RateUs", "Rate us"},
                                                    {"MoreGames", "More games"},
                                                    {"Game1", tr("Game {}", 1)},
                                                    {"Game2", tr("Game {}", 2)},
                                                    {"Game3", tr("Game {}", 3)}};
    const Vec2 size{stageSize.x, theme::controlHeight};
    // The row is one stage wide and is shifted by two stage widths, so none of it shows at first.
    Object& row = kit::row(stage, "Links", Placement::at(anchor::bottom, size, {2 * size.x, 0}));
    for (const auto& [action, text] : links) {
        // An unset link gets no button. The action name serves as the key of the link, the name of
        // the button and the argument of `ExitClicked`.
        if (game::linkOf(action).empty()) continue;
        // `action` is captured by value because the array ends with this function, while the
        // button lives on. The copied pointer refers to a string literal, which stays valid.
        kit::textButton(row, action, {.text = text},
                        [&dialog, action = action] { dialog.ExitClicked(action); });
    }
    return row.require<Widget>();
}

}  // namespace

Object& addExitDialog(Object& canvas) {
    const Page page = addPage(canvas, "ExitDialog", {});
    auto& dialog = page.root.add<ExitUIController>();
    Object& window = kit::panel(page.stage, "Window", kit::sized(windowSize));
    window.require<Widget>().clipsChildren = true;

    const Vec2 line{windowSize.x - 2 * theme::padding, 96};
    dialog.topBar = kit::label(window, "Title", "Quit the game",
                               Placement::centredAt(anchor::top, line), theme::text::title)
                        .object()
                        .require<Widget>();
    dialog.description =
        kit::label(window, "Question", {}, kit::sized(line), theme::text::body.sized(38));
    kit::easeIn(dialog.description->object());
    // The question starts hidden and without text; the controller holds the label.
    dialog.description->object().setActive(false);

    // The answers start where they end, so that nobody has to wait for them.
    Object& answers =
        kit::row(window, "Answers",
                 Placement::centredAt(anchor::bottom, line, {0, ExitUIController::bottomBtnsY}));
    dialog.bottomBtns = answers.require<Widget>();
    kit::textButton(answers, "Yes", {"Quit", "exit", kit::Tone::danger},
                    [&dialog] { dialog.YesPressed(); });
    // Enter is bound to Cancel, so a hasty press keeps the game open.
    kit::textButton(answers, "Cancel", {"Cancel", "back", kit::Tone::primary, {}, Key::enter},
                    [&dialog] { dialog.ExitClicked("Cancel"); });
    dialog.hotGames = addLinks(page.stage, dialog);
    return page.root;
}

}  // namespace content::menus
