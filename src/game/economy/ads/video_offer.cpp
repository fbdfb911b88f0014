/*
 * Offers rewarded videos to screens, and pays for the menus' own with cash, a refreshed store and
 * a popup that names the amount.
 */
#include "game/economy/ads/video_offer.h"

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
    // The cash is added before the refresh, so that the store display can pick up the new balance.
    hub().storeManager->addCash(cashPerVideo);
    hub().eventManager->UpdateStoreUI();
    Object& window = hub().uiPopUpManager->InitAndGetRewardPopup();
    window.require<CongratsUIController>().reward->setNumber(cashPerVideo);
}

}  // namespace

void offerVideo(Component& screen, std::function<void(int type)> reward) {
    // Type 2 is tried before type 1. True only means that a video has begun; the reward comes
    // later, through the callback.
    if (requestRewardedVideo(screen, {2, 1}, std::move(reward))) return;
    hub().uiPopUpManager->NotEnoughText("Video Not Available !!!");
}

void watchVideoForCash(Component& screen) {
    offerVideo(screen, OnFinished);
}

}  // namespace game
