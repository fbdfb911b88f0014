/*
 * Animates result screens with parts that run independently: a number that counts up, a fade,
 * delayed particles and a model that turns. They advance by frame time, except for the particles,
 * which a routine sets off after waits.
 */
#include "game/hud/result_animations.h"

#include "engine/anim/tween.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace game {

using namespace engine;

void TextCounterAnimator::restart() {
    val = starting;
    t = 0;
    isZoomTriggered = false;
}

void TextCounterAnimator::onFrame() {
    constexpr int nearTheEnd = 100;
    if (!startCounting) return;
    t += deltaTime() * speed;
    val = roundToInt(lerp(static_cast<float>(starting), static_cast<float>(ending), t));
    text->setNumber(val);
    // An `ending` of 500 swells at 400; one of 100 or less, counted up from 0, swells in its first
    // counted frame.
    if (isZoomTriggered || val < ending - nearTheEnd) return;

    isZoomTriggered = true;
    Object& label = text->object();
    startTween(label,
               sequence({tweenScale(label, Vec3{zoom}, 0.5f), tweenScale(label, Vec3{1}, 0.3f)}));
}

void TextAlphaChanger::onCreate() {
    cg = object().require<CanvasGroup>();
}

void TextAlphaChanger::onFrame() {
    const float end = forward ? 1 : 0;
    cg->alpha = moveTowards(cg->alpha, end, speed * deltaTime());
    // `moveTowards` lands exactly on its end, so comparing floats for equality is enough.
    if (cg->alpha == end) forward = !forward;
}

Routine LevelCompleteUIAnimation::setOffParticles() {
    co_await seconds(0.2f);
    // Read after the wait, so a value set just after the panel appears still counts.
    if (animation_value != 1) co_return;
    co_await seconds(1.5f);
    particles.at(0)->setActive(true);
    co_await seconds(0.11f);
    particles.at(1)->setActive(true);
}

void LevelCompleteUIAnimation::onDisable() {
    auto* animation = LvlPanel ? LvlPanel->get<LevelCompleteUIAnimation>() : nullptr;
    if (animation) animation->setEnabled(false);
}

void AnimationController::PlayWinAnimation() {
    can_move = true;
    logInfo("function called");
}

void AnimationController::onFrame() {
    constexpr float turnRate = 180;  // Degrees a second.
    if (!can_move) return;
    const float yaw = player->localEuler().y;
    // Takes the shorter way round: from 170 to -130 it turns 60 degrees up through 180, in a third
    // of a second.
    const float turn = moveTowards(0, deltaAngle(yaw, target), turnRate * deltaTime());
    player->setLocalEuler({0, yaw + turn, 0});
}

}  // namespace game
