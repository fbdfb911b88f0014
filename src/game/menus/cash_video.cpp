/*
 * Asks for a rewarded video on behalf of a screen, pays the cash when the finish callback runs,
 * and otherwise shows a message that no video is available.
 */
#include "game/menus/cash_video.h"

#include "engine/ui/label.h"
#include "game/core/event_manager.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/store_manager.h"
#include "game/hud/congrats_ui_controller.h"
#include "game/hud/ui_pop_up_manager.h"

namespace game {

using namespace engine;

namespace {

void OnFinished(int) {
    logInfo(" rewarded video complete main menu");
    // The cash is added before the store is told to update, so that the refresh can already show
    // the new balance.
    hub().storeManager->addCash(cashPerVideo);
    hub().eventManager->UpdateStoreUI();
    Object& window = hub().uiPopUpManager->InitAndGetRewardPopup();
    window.require<CongratsUIController>().reward->setNumber(cashPerVideo);
}

}  // namespace

void watchVideoForCash(Component& screen) {
    if (requestRewardedVideo(screen, {2, 1}, OnFinished)) return;
    hub().uiPopUpManager->NotEnoughText("Video Not Available !!!");
}

}  // namespace game
