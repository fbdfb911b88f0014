/*
 * Turns reported kills into score, HUD text and mission progress, and moves the level on when a
 * location is cleared. A kill is first counted against the current location in
 * `missionLocationProgress`, because both the wave thresholds and `CheckGameProgressNew` read
 * those counts afterwards. Clearing a location starts a timed handover to the next one, while
 * clearing the last schedules `GameComplete`. The danger alert for animals keeps its own count.
 */
#include "engine/platform/log.h"
#include "engine/scene/chance.h"
#include "game/core/sound_controller.h"
#include "game/hud/ui_controller.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/level/cut_scene.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"
#include "game/level/score_manager.h"

namespace game {

using namespace engine;

void GameSceneController::IncrementEnemiesCountWithTypeNew(EnemyKillType type, KillShot shot) {
    hub().scoreManager->SetScores(type);
    if (shot == KillShot::head) ++totalHeadShots;
    ShowShotBadge(shot == KillShot::head ? "Head" : "body");
    countKill(type);
    // Stays true when the early return below is taken, which marks the kill as counted but not yet
    // checked. `CheckGameProgressNew` clears it.
    killsUnchecked_ = true;
    logInfo("IncrementEnemiesCountWithType ");

    if (!isPlaying() || lossDecided_ || introInProgress) {
        logInfo("Ahoo .SceneController :: Sorry GameOver");
        return;
    }
    if (chance().range(0, 4) < 2) hub().soundController->playVoice(chance().range(6, 9));
    currentLevelMeta->ManageAndGenerateWaves();
    CheckGameProgressNew();
}

void GameSceneController::countKill(EnemyKillType type) {
    SingleLocationTask& kills = missionLocationProgress.getCurrentLocation();
    if (type == EnemyKillType::soldier) ++kills.listOfTask[SingleLocationTask::soldiers];
    if (type == EnemyKillType::tank) ++kills.listOfTask[SingleLocationTask::tanks];
    if (type == EnemyKillType::vehicle) ++kills.listOfTask[SingleLocationTask::helicopters];
    if (type == EnemyKillType::specialObjective) ++kills.specialObjectiveTask;
}

void GameSceneController::ShowShotBadge(std::string_view part) {
    logInfo("part {}", part);
    uiController->showShotTypeText(part == "Head" ? "+1 HeadShot !!!" : "BodyShot !!!");
}

void GameSceneController::CheckGameProgressNew() {
    killsUnchecked_ = false;
    showProgress();
    if (isGameCompleted || !missionLocationProgress.getCurrentLocIsCleared(missionLocationTasks)) {
        return;
    }
    logInfo("GameSCeneController :: CheckGameProgressNew : Level Cleared ");
    if (!missionLocationProgress.getIsCleared(missionLocationTasks)) return LocationCleared();
    // Set before the delay, so that kills in the next two seconds cannot schedule `GameComplete`
    // again.
    isGameCompleted = true;
    callAfter("GameComplete", 2, &GameSceneController::GameComplete);
}

void GameSceneController::showProgress() {
    const int current = missionLocationProgress.getCurrentLocation().enemyCount();
    const int total = currentLevelMeta->locationWavesMeta.totalLevelEnemies;
    // The kills are the current location's and the total is the level's: 5 of 20 give 0.25. The
    // cast avoids integer division, and a total of 0 gives 0.
    uiController->setMissionStats(total > 0 ? static_cast<float>(current) / total : 0);
    uiController->setMissionStatsCount(current, total);
}

void GameSceneController::LocationCleared() {
    // Kills during the handover's three seconds find the location still cleared; without this flag
    // each would start another handover, and a location would be skipped.
    if (!handingOver_) start(PerformLocationClearSpecificFunctionality());
}

Routine GameSceneController::PerformLocationClearSpecificFunctionality() {
    handingOver_ = true;
    co_await seconds(1);
    PopUpBase request;
    request.description = "Location Cleared";
    request.screenStayTime = 2;
    hub().uiPopUpManager->ShowPopUp("MediumPopUp", &request);
    co_await seconds(2);

    handingOver_ = false;
    if (currentLevelMeta->locationWavesMeta.getCurrentLocationMeta()->locationClearedAction != 0) {
        currentLevelMeta->object().require<LevelCameraAnimationController>().setAnimation();
    }
    // This counter and the organiser's `currentLocationId` must advance together, since waves take
    // their kill counts from one and their spawn points from the other.
    missionLocationProgress.incrementCurrentLocation();
    currentLevelMeta->UpdateCurrentLocation();
    currentLevelMeta->ManageAndGenerateWaves();
    showProgress();
}

void GameSceneController::AnimalPointed() {
    ++animalInDangerCount;
    uiController->ShowDangerAlert();
}

void GameSceneController::AnimalInSafe() {
    // Without the clamp, a surplus call would leave -1, and the next animal's two calls would go
    // to 0 and back to -1 without hiding the alert.
    animalInDangerCount = std::max(0, animalInDangerCount - 1);
    if (animalInDangerCount == 0) uiController->HideDangerAlert();
}

void GameSceneController::showPop() {
    PopUpBase request;
    request.description = fmt::format("vx cheeta {}", ifv++);
    request.screenStayTime = 2;
    request.isCancelBtn = true;
    hub().uiPopUpManager->ShowPopUp("LargePopUp", &request);
}

}  // namespace game
