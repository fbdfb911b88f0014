/*
 * Draws the prize first and then turns the arrow to it, so the animation never decides the result.
 * A finished turn and one cut short by quitting both end in `EndRandomChoice`, which announces the
 * winner.
 */
#include "game/economy/daily/daily_bonus_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

void DailyBonusController::ChoiceRandom(bool isRegular) {
    BonusGanado = ProbabilityController::ChoiceRandom(BonusItems);
    logInfo("{}", BonusGanado);
    const BonusItem& winner = BonusItems[BonusGanado];
    winnerId = winner.ID;
    isRegularSpin = isRegular;
    turning_ = true;
    // Five to eight turns, as `range` leaves out its upper end. Five turns and an angle of 90 give
    // a target of 1890.
    const float wholeTurns = static_cast<float>(chance().range(5, 9));
    start(RotateToAngle(Arrow->localEuler().z, 360 * wholeTurns + winner.Angle, 2));
}

Routine DailyBonusController::RotateToAngle(float current, float target, float speed) {
    const int segment = 360 / static_cast<int>(BonusItems.size());  // Whole degrees.
    float nextTick = current + segment;
    while (true) {
        // The step shrinks with the distance left: 1800 degrees to go, speed 2 and a 0.02 second
        // frame give 18.02. Without `speed` the arrow would never pass the target and end the
        // loop.
        current += (target - current + speed) * deltaTime() * 0.5f;
        if (current > target) break;
        if (current >= nextTick) {
            play(SpineSound);
            nextTick = current + segment;
        }
        Arrow->setLocalEuler({0, 0, current});
        co_await seconds(0.02f);
    }
    play(ChoiceEndedSound);
    EndRandomChoice();
}

void DailyBonusController::EndRandomChoice() {
    turning_ = false;
    Arrow->setLocalEuler({0, 0, BonusItems[BonusGanado].Angle});
    stopped(winnerId, isRegularSpin);
}

void DailyBonusController::onFrame() {
    if (application().quitting()) cutShort();
}

void DailyBonusController::cutShort() {
    if (!turning_) return;
    // Stopped first, or the routine could announce the prize a second time.
    stopRoutines();
    EndRandomChoice();
}

void DailyBonusController::play(const AudioClip& clip) {
    if (Constants::isSoundOn()) object().require<AudioSource>().playOneShot(clip);
}

}  // namespace game
