/*
 * Keeps the wallet's three counts and the exit or back button in step with the menu. The counts
 * are read from the store manager on start and again at each UI update event, which it listens to
 * only while enabled. The buttons are first set from the handler's current panel; afterwards the
 * handler calls in here at the end of each switch, and a press of Back goes to the handler in
 * return.
 */
#include "game/menus/top_bar_ui_controller.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/core/constants.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/video_offer.h"
#include "game/economy/store_manager.h"

namespace game {

using namespace engine;

void TopBarUiController::onEnable() {
    EventManager::UIUpdate().add(*this, &TopBarUiController::updateEventCB);
}

void TopBarUiController::onStart() {
    refScreenHandler = scene().find<UIScreensHandler>();
    showBtnAccordingToScreen(refScreenHandler->screenId);
    updateTopBar();
}

void TopBarUiController::onDisable() {
    EventManager::UIUpdate().remove(*this, &TopBarUiController::updateEventCB);
}

void TopBarUiController::showBtnAccordingToScreen(MenuScreenId id) {
    ShowExitBtn(id == MenuScreenId::mainMenu);
    ShowBackBtn(id != MenuScreenId::mainMenu);
}

void TopBarUiController::ShowBackBtn(bool shown) {
    backBtn->setActive(shown);
}

void TopBarUiController::ShowExitBtn(bool shown) {
    exitBtn->setActive(shown);
}

void TopBarUiController::updateTopBar() {
    const StoreManager& wallet = *hub().storeManager;
    coinsCount->setNumber(wallet.GetTotalCoinsCount());
    cashCount->setNumber(wallet.GetTotalCashCount());
    xpCount->setNumber(wallet.GetTotalXPCount());
}

void TopBarUiController::WatchVideo() {
    watchVideoForCash(*this);
}

void TopBarUiController::ButtonClicks(std::string_view action) {
    if (action == "RateUs") {
        application().openLink(Constants::RATE_US_LINK());
    } else if (action == "Back") {
        // The fallback counts only for panels without a case of their own in the handler, such as
        // the settings.
        refScreenHandler->BackPressed(MenuScreenId::mainMenu);
    } else if (action != "LeaderBoard" && action != "Achievement") {
        // Leaves before the click, so an unknown action makes no sound.
        return;
    }
    playClick();
}

}  // namespace game
