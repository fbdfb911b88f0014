/*
 * Sets up the menu scene as one canvas of panels, with a UIScreensHandler on it that is told which
 * panel stands for which screen id. The order of the calls is also the order of drawing: panels
 * first, then the top bar, then the loading panel and the veil above them. Pop-ups, advertising
 * and the leader board are added once the screens are in place.
 */
#include "content/scenes/main_menu.h"

#include "content/scenes/menu_backdrop.h"
#include "content/screens/hud/pop_ups.h"
#include "content/screens/kit/panels.h"
#include "content/screens/menus/item_store.h"
#include "content/screens/menus/panels.h"
#include "content/screens/rewards/daily_panels.h"
#include "content/screens/services/advertising.h"
#include "engine/scene/scene.h"
#include "game/economy/goals/leader_board_controller.h"
#include "game/menus/loading_game_play.h"
#include "game/menus/screen_fader.h"
#include "game/menus/store_ui_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace content {

using namespace engine;

namespace {

/// A light veil that lifts after each change of panel, and lets touches through.
game::ScreenFader& addFader(Object& canvas) {
    Object& veil = kit::picture(canvas, "Fader", {.color = theme::ink.withAlpha(0.15f)}).object();
    veil.add<CanvasGroup>();
    auto& fader = veil.add<game::ScreenFader>();
    fader.isForward = false;
    fader.speed = 0;
    fader.autoHide = true;
    return fader;
}

}  // namespace

void buildMainMenu(Scene& scene) {
    using enum game::MenuScreenId;
    addMenuBackdrop(scene);

    Object& canvas = kit::canvas(scene.create("Menu"));
    auto& screens = canvas.add<game::UIScreensHandler>();
    // The handler sits on the same canvas that takes the back key, so the reference held by the
    // callback belongs to the object that calls it.
    kit::onBack(canvas, [&screens] { screens.backKeyPressed(); });

    screens.addScreen(mainMenu, menus::addHome(canvas));
    screens.addScreen(missionSelection, menus::addMissionSelection(canvas));
    screens.addScreen(levelSelection, menus::addLevelSelection(canvas));
    screens.addScreen(settings, menus::addSettings(canvas));
    screens.addScreen(exitDialog, menus::addExitDialog(canvas));
    screens.addScreen(gunStore, menus::addGunStore(canvas));
    screens.addScreen(dailySpin, rewards::addWheelPanel(canvas));
    screens.addScreen(dailyTasks, rewards::addTaskPanel(canvas));
    screens.addScreen(dailyBonus, rewards::addCalendarPanel(canvas));
    game::StoreUIController& store = menus::addItemStore(canvas);
    store.loadingGamePlay = canvas.add<game::LoadingGamePlay>();
    // addItemStore hands back the controller, not its panel, so the panel to register is reached
    // through object(). The loader it is given lives on the canvas, outside that panel.
    screens.addScreen(itemStore, store.object());

    menus::addTopBar(canvas);
    screens.addScreen(loading, menus::addLoadingPanel(canvas));  // It alone covers the bar.
    screens.screenFader = addFader(canvas);
    addPopUpService(scene);
    addAdWrapper(scene);
    scene.create("LeaderBoard").add<game::LeaderBoardController>();
}

}  // namespace content
