/*
 * Offers a video and, from its callback, adds the coins before it announces the change, so that
 * listeners which read the wallet find the new balance; hiding the page also closes the
 * congratulation window.
 */
#include "game/menus/not_enough_coins_ui.h"

#include "game/core/event_manager.h"
#include "game/economy/ads/video_offer.h"
#include "game/economy/store_manager.h"
#include "game/menus/store_ui_controller.h"

namespace game {

void NotEnoughCoinsUI::WatchVideo() {
    offerVideo(*this, [this](int) { videoCompleteCB(); });
}

void NotEnoughCoinsUI::videoCompleteCB() {
    hub().storeManager->addCoins(coinsPerVideo);
    congratsWindow->setActive(true);
    hub().eventManager->UpdateStoreUI();
}

void NotEnoughCoinsUI::OkBtnClicked() {
    refStoreUI->BackClicked();
}

void NotEnoughCoinsUI::onDisable() {
    congratsWindow->setActive(false);
}

}  // namespace game
