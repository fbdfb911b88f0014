/*
 * Plays the entrance of the exit dialog at each showing and acts on its buttons. The placements
 * noted at creation are put back whenever the dialog is disabled, so the next entrance starts from
 * the same picture. The buttons lead back to the main menu, to a link, or out of the application.
 */
#include "game/menus/exit_ui_controller.h"

#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/promotion/links.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void ExitUIController::onCreate() {
    starts_.note({bottomBtns, topBar, hotGames});
}

void ExitUIController::onEnable() {
    requestInterstitial("Exit");
    PlayAnimation();
}

void ExitUIController::onDisable() {
    // The tweens go first: one still running could move the parts again after they have been
    // restored.
    killTweens(object());
    description->object().setActive(false);
    starts_.restore();
}

void ExitUIController::PlayAnimation() {
    description->setText("Are you sure ??");
    // The steps follow one another: the bar lands after 0.6 s, the question appears, and after a
    // pause of 1 s the other two parts take 0.6 s and 0.8 s, 3 s in all.
    startTween(object(), sequence({
                             slideToY(*topBar, topBarY, 0.6f, Ease::outBounce),
                             tweenCall([this] { description->object().setActive(true); }),
                             tweenPause(1),
                             slideToX(*hotGames, 0, 0.6f, Ease::outBounce),
                             slideToY(*bottomBtns, bottomBtnsY, 0.8f, Ease::outBounce),
                         }));
}

void ExitUIController::ExitClicked(std::string_view action) {
    if (action == "Cancel") openPanel(MenuScreenId::mainMenu);
    openLinkOf(action);
    playClick();
}

void ExitUIController::YesPressed() {
    application().quit();
}

void ExitUIController::NoPressed() {
    playClick();
    destroy(object(), 0.13f);
}

}  // namespace game
