#include "game/menus/exit_ui_controller.h"

#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/constants.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/menus/menu_support.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

namespace {

Tween bounce(Widget& part, Vec2 to, float duration) {
    return tweenAnchored(part, to, duration).ease(Ease::outBounce);
}

}  // namespace

void ExitUIController::onCreate() {
    bottomBtnsStart_ = bottomBtns->anchoredPosition();
    topBarStart_ = topBar->anchoredPosition();
    hotGamesStart_ = hotGames->anchoredPosition();
}

void ExitUIController::onEnable() {
    requestInterstitial("Exit");
    PlayAnimation();
}

void ExitUIController::onDisable() {
    killTweens(object());
    description->object().setActive(false);
    bottomBtns->setAnchoredPosition(bottomBtnsStart_);
    topBar->setAnchoredPosition(topBarStart_);
    hotGames->setAnchoredPosition(hotGamesStart_);
}

void ExitUIController::PlayAnimation() {
    description->setText("Are you sure ??");
    startTween(object(), sequence({
                             bounce(*topBar, {topBarStart_.x, topBarY}, 0.6f),
                             tweenCall([this] { description->object().setActive(true); }),
                             tweenPause(1),
                             bounce(*hotGames, {0, hotGamesStart_.y}, 0.6f),
                             bounce(*bottomBtns, {bottomBtnsStart_.x, bottomBtnsY}, 0.8f),
                         }));
}

void ExitUIController::ExitClicked(std::string_view action) {
    if (action == "Cancel") openPanel(MenuScreenId::mainMenu);
    if (action == "MoreGames") application().openLink(Constants::MORE_GAMES_LINK());
    if (action == "RateUs") application().openLink(Constants::RATE_US_LINK());
    if (action == "Game1") application().openLink(Constants::HOT_GAME_LINK1());
    if (action == "Game2") application().openLink(Constants::HOT_GAME_LINK2());
    if (action == "Game3") application().openLink(Constants::HOT_GAME_LINK3());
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
