/*
 * Slides two bars in whenever the window is shown, and puts its widgets back when it is hidden, so
 * that the next showing starts from the same places.
 */
#include "game/hud/congrats_ui_controller.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"

namespace game {

using namespace engine;

void CongratsUIController::SetData(Phrase tit, Phrase des) {
    title->setText(std::move(tit));
    desc->setText(std::move(des));
}

void CongratsUIController::onEnable() {
    // Has to come before the tweens, which move the bars.
    starts_.note({root, congratsBar, bottomBar});
    startTween(object(), together({tweenAnchored(*bottomBar, {0, 30}, 0.8f).ease(Ease::inQuad),
                                   slideToX(*congratsBar, 0, 0.8f, Ease::inQuad)}));
}

void CongratsUIController::onDisable() {
    killTweens(object());
    starts_.restore();
}

}  // namespace game
