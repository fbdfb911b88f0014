/*
 * Slides the window's parts in whenever it is enabled and puts them back when it is disabled.
 * `onCreate` notes the places once, before a tween has moved anything, and `onDisable` returns to
 * them, so a second showing starts like the first.
 */
#include "game/economy/promotion/rate_us_screen.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/sound_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void RateUsScreen::onCreate() {
    starts_.note({top, bottom, hotGames});
}

void RateUsScreen::onEnable() {
    textDesc->setActive(false);
    desc->setText("DID YOU LIKE OUR GAME, RATE US !!!");
    const Tween first = tweenAnchored(*top, {40, -160}, 0.3f).ease(Ease::linear);
    const Tween rest = together({tweenAnchored(*hotGames, {0, -54}, 0.8f).ease(Ease::outBounce),
                                 tweenAnchored(*bottom, {0, 29}, 1.1f).ease(Ease::inOutBounce)});
    // The text appears after 0.3 s, and the last part settles at 1.4 s.
    startTween(object(), sequence({first.onComplete([this] { textDesc->setActive(true); }), rest}));
}

void RateUsScreen::onDisable() {
    // Tweens stop first, or one still running could move a part that `restore` has just put back.
    killTweens(object());
    starts_.restore();
}

void RateUsScreen::NoPressed() {
    playClick();
    destroy(object(), 0.13f);
}

void RateUsScreen::ExitClicked(std::string_view action) {
    playClick();
    if (action == "Cancel") openPanel(MenuScreenId::mainMenu);
    openLinkOf(action);
}

}  // namespace game
