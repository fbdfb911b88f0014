/*
 * Shows short messages in a bar that drops in from the top. Praise and plain texts leave by timer,
 * while victory and death set none. A message with a button stops game time, and the press tells
 * the sender, starts time again and closes the bar.
 */
#include "game/hud/run_time_pop_handler.h"

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"

namespace game {

using namespace engine;

void RunTimePopHandler::beginMessage(bool withButton) {
    // Timers left from the previous message would close this one early.
    cancelCalls();
    btn->setActive(withButton);
}

void RunTimePopHandler::showPopUp(int popUpId) {
    beginMessage(false);
    if (popUpId == victory) text->setText(chance().pick(winStrings));
    if (popUpId == death) text->setText("You are Dead!!!");
    if (popUpId == praise) {
        text->setText("weldone larkay!!!");
        // `disablePopup` adds a second of its own, so praise goes after 2.2 s in all.
        callAfter("disablePopup", 1.2f, &RunTimePopHandler::disablePopup);
    }
}

void RunTimePopHandler::showPopUp(Phrase msg) {
    beginMessage(false);
    text->setText(std::move(msg));
    callAfter("disablePopup", 2.2f, &RunTimePopHandler::disablePopup);
}

void RunTimePopHandler::showPopUp(Phrase msg, Object& g) {
    beginMessage(true);
    text->setText(std::move(msg));
    sendingObj = g;
    gameTime().setScale(0);
}

void RunTimePopHandler::OnClick() {
    // Emptied as it is read, so a second press tells nobody.
    if (const Ref<Object> sender = std::exchange(sendingObj, {})) sender->send("EventreceiverCB");
    btn->setActive(false);
    gameTime().setScale(1);
    disablePopup();
}

void RunTimePopHandler::disablePopup() {
    // The time scale is left alone: a pause that began in this very frame must hold.
    callAfter("Disable", 1, &RunTimePopHandler::Disable);
}

void RunTimePopHandler::Disable() {
    object().setActive(false);
    btn->setActive(false);
}

void RunTimePopHandler::onEnable() {
    hiddenPosition_ = topBar->anchoredPosition();
    startTween(object(), slideToY(*topBar, -125, 0.6f, Ease::outBounce).onComplete([this] {
        text->object().setActive(true);
    }));
}

void RunTimePopHandler::onDisable() {
    // Stopped before the bar is put back, or the tween would go on moving it.
    killTweens(object());
    topBar->setAnchoredPosition(hiddenPosition_);
    text->object().setActive(false);
}

}  // namespace game
