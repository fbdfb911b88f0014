/*
 * Takes the damage dealt to the player and brings a level to defeat, continue or victory. Hits go
 * to the armour while it is worn and otherwise to health. A fatal hit, like the end of the time,
 * goes through decideLoss(), which blocks further damage and shortly afterwards opens the continue
 * offer or the failure screens. retryGame() takes that state back and restarts the clock, while
 * GameComplete() plays the victory sequence.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/constants.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"
#include "game/player/camera_shake.h"

namespace game {

using namespace engine;

namespace {

constexpr float shakeInterval = 5;        // Seconds.
constexpr float continueExtraTime = 100;  // Seconds that a continue adds when time has run out.
constexpr float overlayBelowHealth = 90;

bool offersContinue(GameOverMode mode) {
    return mode == GameOverMode::health || mode == GameOverMode::time;
}

}  // namespace

void GameSceneController::SetPlayersHealth(float h) {
    if (isGameOver || isGameCompleted || lossDecided_) return;
    if (isArmourSelected) {
        damageArmour(h);
    } else {
        damageHealth(h);
    }
}

void GameSceneController::damageArmour(float h) {
    armourHealth -= h;
    if (armourHealth > 0) {
        uiController->setArmourHealth(armourHealth);
        if (now() - lastShakeTime > shakeInterval) lastShakeTime = now();
        return;
    }
    // What is left of the hit is dropped: with 10 points of armour, a hit of 25 ends the armour
    // and costs no health. The next hit goes to health.
    isArmourSelected = false;
    uiController->setArmourHealth(0);
    uiController->hideArmourBar();
    uiController->ShowRunTimePopup("Armour Ended!!");
}

void GameSceneController::damageHealth(float h) {
    playerHealth -= h;
    if (playerHealth < overlayBelowHealth) showDamageEffect();
    // Only the bar is held at 0; playerHealth itself can go below it.
    uiController->setHealth(std::max(playerHealth, 0.0f));

    if (playerHealth <= 0) {
        decideLoss(GameOverMode::health);
    } else if (now() - lastShakeTime > shakeInterval) {
        if (CameraShake* shake = scene().find<CameraShake>()) {
            shake->ShakeCamera(0.6f, 0.5f);
            // Moved only when a shake has really been played, so a missing CameraShake does not
            // use up the interval.
            lastShakeTime = now();
        }
    }
    if (Constants::isSoundOn() && sceneControllerSource) {
        sceneControllerSource->playOneShot(playerHitSound, 0.7f);
    }
}

void GameSceneController::showDamageEffect() {
    uiController->showDamageEffect();
}

void GameSceneController::RefillHealth() {
    playerHealth = fullHealth;
    uiController->setHealth(playerHealth);
}

void GameSceneController::decideLoss(GameOverMode mode) {
    // Set before the delay, because isGameOver may stay false for another 0.1 s, and a second hit
    // in that time would schedule another ending.
    lossDecided_ = true;
    gameOverMode = mode;
    callAfter("GameOverAccordingToMode", 0.1f, &GameSceneController::GameOverAccordingToMode);
}

void GameSceneController::GameOverAccordingToMode() {
    hub().eventManager->GameOver();
    initialGameOver();
    if (offersContinue(gameOverMode)) {
        showRetryScreenWithMode();
    } else {
        start(waitToShowUI());
    }
}

void GameSceneController::initialGameOver() {
    if (hub().soundController) hub().soundController->PlayGameOver();
    showCrossHair(false);
    stopClock();
    isGameOver = true;
}

void GameSceneController::showRetryScreenWithMode() {
    uiController->showRetryPopUp();
}

void GameSceneController::retryGame(float t) {
    if (!isGameOver || !offersContinue(gameOverMode)) return;
    // Both have to be cleared, as either one keeps the clock from counting and hits from landing.
    isGameOver = lossDecided_ = false;
    // Leaves the time of the offer out of the count. With a start at 20, a total of 300 and time
    // out at 320, an offer of 6 s moves the start to 26 and then to 126, so at 326 there are 100 s
    // left.
    startTime += t;
    if (gameOverMode == GameOverMode::time) {
        startTime += continueExtraTime;
    } else {
        RefillHealth();
    }
    startClock(0.2f);
    hub().eventManager->GameRetried();
    showCrossHair(true);

    // Kills that were reported during the game over have not been followed up. Without one there is
    // nothing to check, and a check would clear a hunt, whose locations have no targets.
    currentLevelMeta->ManageAndGenerateWaves();
    if (killsUnchecked_) CheckGameProgressNew();
}

void GameSceneController::FinalGameOver() {
    // initialGameOver() already ran before the offer was shown, so only the failure screens
    // remain.
    start(waitToShowUI());
}

void GameSceneController::GameOver() {
    // A loss already under way, or a win, keeps its own ending.
    if (isGameOver || isGameCompleted || lossDecided_) return;
    initialGameOver();
    uiController->DisabLeAllControls();
    start(waitToShowUI());
}

Routine GameSceneController::waitToShowUI() {
    uiController->showFailedPopUp();
    co_await seconds(2.5f);
    uiController->ShowLevelFailedUI();
    requestInterstitial("LevelClear");
}

void GameSceneController::GameComplete() {
    if (Constants::isMusicOn() && sceneControllerSource) {
        sceneControllerSource->playOneShot(CompleteSound);
    }
    showCrossHair(false);
    start(winingSequence());
}

// The popup comes 1.1 s after the win and the result screen at 3.1 s; the advertisement is
// requested once that screen has been called up.
Routine GameSceneController::winingSequence() {
    co_await seconds(1.1f);
    uiController->showCompletePopUp();
    co_await seconds(2);
    uiController->ShowLevelCompleteUI();
    requestInterstitial("LevelClear");
}

}  // namespace game
