/*
 * Two strands start in onEnable() and run side by side. A routine times the fades and the return
 * of the bars, while the completion of each tween brings in the badge and then the stars. The
 * routine ends in SetCallBack(), which hands over to the rewards, and skip() reaches the same end
 * at once. The places and scale noted in onCreate() are what the banner goes back to.
 */
#include "game/hud/complete_animation_controller.h"

#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/sound_controller.h"
#include "game/hud/level_complete_ui_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float barDistance = 240;  // Units from the middle, when they have closed.
constexpr float badgeRestingY = 250;

Routine fade(Ref<CanvasGroup> group, float to, float step, float interval) {
    // The exact comparison needs moveTowards() to stop on `to` and not pass it. From 0 to 1 by 0.1
    // every 0.04 s takes about 0.4 s.
    while (group->alpha != to) {
        group->alpha = moveTowards(group->alpha, to, step);
        co_await seconds(interval);
    }
}

void play(const AudioClip& clip) {
    if (hub().soundController) hub().soundController->PlayGivenSound(clip);
}

}  // namespace

// Noted before the first run moves anything, or putBarsBack() would restore a place from the
// middle of the animation.
void CompleteAnimationController::onCreate() {
    bottomDefaultPos = bottom->anchoredPosition();
    TopBarDefaultPos = top->anchoredPosition();
    badgeScaleDefault = badge->object().localScale();
}

void CompleteAnimationController::onEnable() {
    middleBg->alpha = bg->alpha = 0;
    handedOver_ = false;
    start(PlayAnimation());
}

void CompleteAnimationController::onDisable() {
    putBarsBack();
    badge->object().setLocalScale(badgeScaleDefault);
}

Routine CompleteAnimationController::PlayAnimation() {
    play(completeClips[0]);
    startTween(object(),
               together({slideToY(*top, barDistance, 0.8f), slideToY(*bottom, -barDistance, 0.8f)})
                   .onComplete([this] { onBarsArrived(); }));
    // Longer than the 0.8 s slide, so that the middle fades in behind bars that have already met.
    co_await seconds(1);
    co_await fade(middleBg, 1, 0.1f, 0.04f);
    gameTime().setScale(1);
    co_await seconds(1);
    co_await PlayReverseAnimation();
}

void CompleteAnimationController::onBarsArrived() {
    play(completeClips[1]);
    textDesc->setActive(true);
    badge->object().setActive(true);
    startTween(object(),
               tweenScale(badge->object(), Vec3{1}, 0.8f).ease(Ease::outBounce).onComplete([this] {
                   // The routine does not wait for the stars. They begin after two tweens of 0.8
                   // s, at about 1.6 s; three of them are done by 3.2 s, and the bars part at
                   // about 5 s. A longer row of stars has to fit in that gap.
                   PlayStars();
               }));
}

void CompleteAnimationController::PlayStars() {
    std::vector<Tween> steps;
    for (const Ref<Object>& star : stars) {
        steps.push_back(tweenCall([star] {
            star->setActive(true);
            LevelCompleteUIController::PlayStarSound();
        }));
        // The first star is switched on and heard, then held for 0.4 s before it grows.
        if (star == stars.front()) steps.push_back(tweenPause(0.4f));
        steps.push_back(tweenScale(*star, Vec3{1}, 0.4f).ease(Ease::inBounce));
    }
    startTween(object(), sequence(std::move(steps)));
}

Routine CompleteAnimationController::PlayReverseAnimation() {
    co_await seconds(2.6f);
    textDesc->setActive(false);
    startTween(object(), together({slideToY(*top, TopBarDefaultPos.y, 1),
                                   slideToY(*bottom, bottomDefaultPos.y, 1)}));
    gameTime().setScale(1);
    // Half of the bars' way back, so the badge moves while they are still parting.
    co_await seconds(0.5f);

    startTween(object(), slideToY(*badge, badgeRestingY, 0.6f));
    // Started and not awaited, so both fades overlap: the middle is gone after about 0.18 s, the
    // background is full after about 0.4 s.
    start(PlayBgAlpha());
    co_await fade(middleBg, 0, 0.12f, 0.02f);
    co_await seconds(0.2f);
    SetCallBack();
}

Routine CompleteAnimationController::PlayBgAlpha() {
    return fade(bg, 1, 0.1f, 0.04f);
}

void CompleteAnimationController::skip() {
    if (handedOver_) return;
    // The routine has to stop first, or it would go on fading and hand over a second time.
    stopRoutines();
    putBarsBack();
    textDesc->setActive(false);
    middleBg->alpha = 0;
    bg->alpha = 1;

    const auto showWhole = [](Object& part) {
        part.setActive(true);
        part.setLocalScale(Vec3{1});
    };
    showWhole(badge->object());
    for (const Ref<Object>& star : stars) showWhole(*star);
    badge->setAnchoredPosition({badge->anchoredPosition().x, badgeRestingY});
    SetCallBack();
}

void CompleteAnimationController::putBarsBack() {
    // Tweens still running would move the bars off again. Those of the badge and the stars belong
    // to the same object and end here too.
    killTweens(object());
    bottom->setAnchoredPosition(bottomDefaultPos);
    top->setAnchoredPosition(TopBarDefaultPos);
}

void CompleteAnimationController::SetCallBack() {
    // Set before the message goes out, so that a skip() made while it is handled cannot send
    // another.
    handedOver_ = true;
    callBackRoot->send("PlayAnimation");
}

}  // namespace game
