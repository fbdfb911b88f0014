/*
 * Runs the timed offer to continue a lost level. While `isTimerOn` holds, cash or a watched video
 * resumes the level, and `cancel` or an empty timer gives it up. Both ways hide the object, whose
 * `onDisable` clears the flag, so later answers do nothing.
 */
#include "game/hud/retry_ui_controller.h"

#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/store_manager.h"
#include "game/hud/animated_text.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

namespace {
constexpr float offerTime = 5;  // Seconds of game time, which stands still behind a video.
}

bool payToContinue(Object& screen) {
    // Exactly 500 is enough. Nothing is taken on the failing path.
    if (hub().storeManager->GetTotalCashCount() < RetryUIController::price) {
        logInfo("Not enough cash");
        openPopUp(popUpResource::notEnoughCash, screen);
        return false;
    }
    hub().storeManager->consumeCash(RetryUIController::price);
    return true;
}

void reportNoContinueVideo(Object& screen) {
    raiseText(screen, "Video Not Available!!!");
}

void RetryUIController::onEnable() {
    windowActiveTime = now();
    const GameOverMode mode = hub().gameSceneController->gameOverMode;
    if (mode == GameOverMode::time) detail->setText("Times Up !!!");
    if (mode == GameOverMode::health) {
        detail->setText("Out of Health, Enemies attacked on you badly");
    }
    isTimerOn = true;
    timerSprite->fill = 1;
}

void RetryUIController::onFrame() {
    // A player who has switched to another window cannot answer, so the offer waits for him.
    if (!isTimerOn || !input().focused()) return;
    // A full ring of 1 empties in 5 s: a frame of 0.02 s takes 0.004.
    timerSprite->fill -= deltaTime() / offerTime;
    if (timerSprite->fill <= 0) cancel();
}

void RetryUIController::ContinueWithCashOrGold() {
    // The flag is tested first, because `payToContinue` takes the cash: a press after the offer
    // has ended must cost nothing.
    if (isTimerOn && payToContinue(object())) resumeLevel();
}

void RetryUIController::InstantiateNotEnoughPanel() {
    openPopUp(popUpResource::notEnoughCash, object());
}

void RetryUIController::ContinueWithVideo() {
    if (!requestRewardedVideo(*this, {1, 2}, [this](int type) { RewardedVideoCallBack(type); })) {
        reportNoContinueVideo(object());
    }
}

void RetryUIController::RewardedVideoCallBack(int) {
    // The video may end after the offer was withdrawn, and must not revive the level then.
    if (isTimerOn) resumeLevel();
}

void RetryUIController::resumeLevel() {
    hub().gameSceneController->retryGame(now() - windowActiveTime);
    object().setActive(false);
}

void RetryUIController::cancel() {
    if (!isTimerOn) return;
    hub().gameSceneController->FinalGameOver();
    object().setActive(false);
}

}  // namespace game
