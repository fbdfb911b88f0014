/*
 * Runs the main menu: it applies the stored language, schedules the banner and the rating window,
 * and turns button actions into panels, scenes or a video. Enabling it after gameplay opens the
 * item store at once. The hub's `fromGameplay` and `shopOpened` flags carry this state between
 * panels.
 */
#include "game/menus/main_menu_ui_controller.h"

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_library.h"
#include "game/core/constants.h"
#include "game/core/game_controller.h"
#include "game/core/scene_names.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/video_offer.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/promotion/rate_us_controller.h"
#include "game/menus/level_lock.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

namespace {

// Actions that do no more than open a panel. `ButtonClick` handles the others itself, so a new
// button of this kind needs only an entry here.
const std::map<std::string_view, MenuScreenId> panelsByAction{
    {"Play", MenuScreenId::levelSelection},   {"Settings", MenuScreenId::settings},
    {"StoreInApp", MenuScreenId::itemStore},  {"DailyTask", MenuScreenId::dailyTasks},
    {"DailyLogin", MenuScreenId::dailySpin},  {"Weapon", MenuScreenId::gunStore},
    {"WatchVideoOk", MenuScreenId::mainMenu},
};

}  // namespace

// Puts the selection right before `onEnable` can pass on to the item store. With 10 levels to a
// mission, a selection of mission 1, level 11 and a frontier of mission 2, level 1, it becomes
// mission 2, level 1.
void MainMenuUIController::onCreate() {
    gameTime().setScale(1);  // Not left to the start, which "Next" skips.
    // "Next" after a mission's last level selects one beyond it, which the store could start.
    if (selectedLevel().level > hub().totalLevels) selectLevel(levelToPlayNext());
}

void MainMenuUIController::onEnable() {
    setLanguage();
    hub().shopOpened = false;
    // A call left from an earlier showing is dropped, so returning within 1.5 s does not leave two
    // waiting.
    cancelCalls("ShowRateUs");
    callAfter("ShowRateUs", 1.5f, &MainMenuUIController::ShowRateUs);
    if (hub().fromGameplay) openPanel(MenuScreenId::itemStore);
}

void MainMenuUIController::onStart() {
    callAfter("showBanner", 2, &MainMenuUIController::showBanner);
}

void MainMenuUIController::showBanner() {
    // The manager is looked up when the call comes due, and without one there is no banner.
    if (hub().adsManager) hub().adsManager->ShowBanner(VxAdsManager::bannerNetwork);
}

void MainMenuUIController::ShowRateUs() {
    // The call outlives the panel's showing, and must not break in on another.
    if (running() && hub().rateUsController) hub().rateUsController->showWindow(*object().parent());
}

void MainMenuUIController::WatchVideo() {
    watchVideoForCash(*this);
}

void MainMenuUIController::onDisable() {
    // Cleared on leaving, so that the pass to the item store happens once and a later return shows
    // the menu.
    hub().fromGameplay = false;
}

void MainMenuUIController::ButtonClick(std::string_view act) {
    // Leaves before the click sound at the end, as does an unknown action.
    if (act == "WatchVideo") return WatchVideo();

    if (const auto panel = panelsByAction.find(act); panel != panelsByAction.end()) {
        // Set before the panel opens, so that it can already read the flag. Any other panel from
        // the table clears it.
        hub().shopOpened = panel->second == MenuScreenId::itemStore;
        openPanel(panel->second);
    } else if (act == "Exit") {
        ExitPressed();
    } else if (act == "Store") {
        scenes().load(sceneName::store);
    } else {
        return;
    }
    playClick();
}

void MainMenuUIController::Play() {
    openPanel(MenuScreenId::missionSelection);
}

void MainMenuUIController::ExitPressed() {
    playClick();
    openPanel(MenuScreenId::exitDialog);
}

void MainMenuUIController::ratePressed() {
    application().openLink(Constants::RATE_US_LINK());
}

void MainMenuUIController::moreGamesPressed() {
    playClick();
    application().openLink(Constants::MORE_GAMES_LINK());
}

void MainMenuUIController::playOwnClick() {
    // The sound setting is asked here because the clip goes straight to this object's
    // `AudioSource`, which must exist when sound is on.
    if (Constants::isSoundOn()) object().require<AudioSource>().playOneShot(clickClip);
}

}  // namespace game
