/*
 * Slides two bars in, then shows the close button, and pays cash once a video has been watched.
 * Enabling notes where the bars stand and disabling puts them back, so that a later opening slides
 * in again.
 */
#include "game/hud/not_enough_credit_ui.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/event_manager.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/store_manager.h"
#include "game/hud/animated_text.h"
#include "game/hud/congrats_ui_controller.h"

namespace game {

using namespace engine;

void NotEnoughCreditUI::onEnable() {
    starts_.note({leftBar, bottomBar});
    startTween(object(), together({slideToX(*leftBar, 394, 1, Ease::inQuad),
                                   slideToY(*bottomBar, 34, 1, Ease::inOutBounce)})
                             .onComplete([this] { showButtons(); }));
}

void NotEnoughCreditUI::showButtons() {
    crossBtn->object().setActive(true);
    startTween(object(), punchScale(videoBtn->object(), crossBtn->object().localScale(), 1.2f,
                                    {.vibrato = 6, .elasticity = 1}));
}

void NotEnoughCreditUI::onDisable() {
    // Killed before the places are restored: a slide still under way would go on moving the bars,
    // and its end would show the close button again.
    killTweens(object());
    crossBtn->object().setActive(false);
    videoBtn->object().setLocalScale(Vec3{1});
    starts_.restore();
}

void NotEnoughCreditUI::WatchVideo() {
    if (requestRewardedVideo(*this, {1, 2}, [this](int type) { RewardedVideoCB(type); })) return;
    raiseText(notAvailVideoText, object(), "Video Not Available !!!!");
}

void NotEnoughCreditUI::RewardedVideoCB(int) {
    hub().storeManager->addCash(videoCash);
    // Must precede `Cancel`, which destroys this panel and with it the way to its parent.
    spawn(congratsWindow, *object().parent())
        .require<CongratsUIController>()
        .reward->setNumber(videoCash);
    Cancel();
    hub().eventManager->UpdateStoreUI();
}

}  // namespace game
