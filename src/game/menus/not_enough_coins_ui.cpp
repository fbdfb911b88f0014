#include "game/menus/not_enough_coins_ui.h"

#include "game/core/event_manager.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/store_manager.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/menus/store_ui_controller.h"

namespace game {

void NotEnoughCoinsUI::WatchVideo() {
    if (requestRewardedVideo(*this, {2, 1}, [this](int) { videoCompleteCB(); })) return;
    hub().uiPopUpManager->NotEnoughText("Video Not Available !!!");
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
