/*
 * Takes a level from loading into play and runs its countdown. onCreate() finds the level and
 * loads the scenery, and onStart() prepares the tallies and starts a timed routine that places the
 * enemies and leads to the intro or straight to the briefing. Closing the briefing calls
 * startGame(), and shortly afterwards isGameStarted lets onFrame() count down until time runs out.
 * The player's rig and guns are set up early when there is no intro, and otherwise when it ends.
 */
#include "game/level/game_scene_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/constants.h"
#include "game/core/event_manager.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/core/scene_names.h"
#include "game/core/sound_controller.h"
#include "game/core/tags.h"
#include "game/economy/store_manager.h"
#include "game/enemies/machines/destruction_vehicle.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/hud/tutorial_ui_controller.h"
#include "game/hud/ui_controller.h"
#include "game/level/cut_scene.h"
#include "game/level/lightmaps.h"
#include "game/level/mission_manager.h"
#include "game/level/score_manager.h"
#include "game/player/all_game_controllers.h"
#include "game/player/soldier/controls_input.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_event_listener.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

namespace {

/// Gives the level's guns, or the player's own, to the rig's inventory if it has one of this kind.
template <class Inventory>
void arm(Object& rig, const Guns& loadout) {
    Inventory* inventory = rig.get<Inventory>();
    if (!inventory) return;
    if (loadout.gunItems.empty()) {
        inventory->setUnlockedGuns();
    } else {
        inventory->SetDefaultGuns(loadout.gunItems);
    }
}

}  // namespace

void GameSceneController::onCreate() {
    uiController = scene().find<UIController>();
    hub().gameSceneController = this;
    selectedMission = hub().SelectedMission;
    selectedlevel = hub().SelectedLevel;

    const MissionManager* missions = scene().find<MissionManager>();
    if (missions) currentLevelMeta = missions->organiserOf(selectedMission, selectedlevel);
    // The start-up steps use currentLevelMeta without testing it, so with no level the controller
    // switches itself off and goes back to the menu.
    if (!currentLevelMeta) {
        logError("mission {} has no level {}", selectedMission, selectedlevel);
        setEnabled(false);
        scenes().load(sceneName::mainMenuNew);
        return;
    }

    // onStart() asks the store for the selected armour, so a store manager has to exist by then.
    if (!scene().find<StoreManager>()) DummyManager->add<StoreManager>();
    if (!scene().find<ScoreManager>()) DummyManager->add<ScoreManager>();
    sceneval = sceneName::desertEnv;
    // Loaded beside the running scene, which holds this controller. onStart() makes the scenery
    // the active scene.
    scenes().load(sceneval, LoadMode::additive);
    sceneControllerSource = object().get<AudioSource>();
}

void GameSceneController::onStart() {
    uiController->showLoading();
    if (hub().soundController) hub().soundController->PlayInGameMusic();

    LevelOrganiser& level = *currentLevelMeta;
    level.object().setActive(true);
    totalTime = level.levelTime;
    isIntroNeeded = level.isIntroNeeded;
    hub().airStrikeController = level.airStrikeController;

    takeArmour(hub().storeManager->GetSelectedArmour());

    // Both tallies are built from the same locations, so that the kills of each can be held
    // against its targets.
    missionLocationProgress = {level.locationWavesMeta, MissionLocationTask::Counts::none};
    missionLocationTasks = {level.locationWavesMeta, MissionLocationTask::Counts::targets};

    start(SetInitialParameters());
    // Counts as a shake, so that no hit shakes the camera in the first 5 s from here.
    lastShakeTime = now();
    uiController->setMissionStatsCount(0, level.locationWavesMeta.totalLevelEnemies);
    scenes().setActive(sceneval);
}

void GameSceneController::takeArmour(int id) {
    // The strength is what the store shows and what the armour bar is as long as.
    const std::vector<int>& strengths = hub().storeManager->armourPackItemCount;
    // With three strengths, ids 0 to 2 are taken, while -1 and 3 leave the armour as it was. Only
    // the strength is set: isArmourSelected still decides whether hits go to the armour.
    if (id >= 0 && id < std::ssize(strengths)) armourHealth = static_cast<float>(strengths[id]);
}

// Works behind the loading overlay: the waits put the enemies at 0.4 s, the intro at 0.6 s and the
// end of the overlay at 2.7 s. With an intro, the player and the guns wait for skipIntro().
Routine GameSceneController::SetInitialParameters() {
    if (!isIntroNeeded) {
        setPlayer();
        setGunsParameters();
    }
    co_await seconds(0.4f);
    currentLevelMeta->InitEnemies();
    co_await seconds(0.2f);
    showIntro();
    co_await seconds(2.1f);

    uiController->HideLoading();
    if (isIntroNeeded) co_return;  // The intro's end opens the briefing.
    // There is no intro to end here. The guard in skipIntro() lets the call through because
    // isIntroNeeded is false, and the call fades and opens the briefing.
    skipIntro();
    uiController->ShowWithOutIntroPanel();
    // Comes after the briefing that skipIntro() opened, so this text is the later one. If the
    // table has no entry, the level's own description is used.
    if (hub().vxGameDataLoader && hub().vxGameDataLoader->GetMissionWithIndex(selectedMission)) {
        const LevelFromInspector* entry = findLevelInTable(selectedMission, selectedlevel);
        uiController->ShowDescriptionPanel(entry ? entry->lvlBriefings
                                                 : currentLevelMeta->levelDescription);
    }
}

void GameSceneController::setPlayer() {
    if (AllGameControllers* rigs = scene().find<AllGameControllers>()) {
        rigs->setCurrentControllerId(currentLevelMeta->controllerId);
    }
    uiController->ShowCurrentControllerJoystick(currentLevelMeta->isControllerMoveable);
    currentLevelMeta->SetPlayerPosition();
}

// Has to follow setPlayer(), which selects the current rig. Both kinds of inventory are tried, and
// the kind that the rig lacks is passed over.
void GameSceneController::setGunsParameters() {
    Object& rig = hub().refAllController->getCurrentController().object();
    arm<PlayerControllerMain>(rig, currentLevelMeta->gun);
    arm<weaponselector>(rig, currentLevelMeta->gun);
}

void GameSceneController::showIntro() {
    if (!isIntroNeeded) return;
    // skipIntro() tests this flag, so a skip that comes before the intro is up has no effect.
    introInProgress = true;
    introSceneObject = currentLevelMeta->IntroScene;
    introSceneObject->setActive(true);
    uiController->ShowIntroPanel();
}

void GameSceneController::skipIntro() {
    // The skip button and the intro's own end can both come, and the second must change nothing.
    if (isIntroNeeded && !introInProgress) return;
    introInProgress = false;
    if (camSwitcher) camSwitcher->send("DoFade");

    const Stage* stage =
        MissionReader::Instance().getStageWithMissionandStageId(selectedMission, selectedlevel);
    uiController->ShowDescriptionPanel(stage ? stage->stageBriefings
                                             : currentLevelMeta->levelDescription);
    callAfter("DestroyIntroScene", 1.5f, &GameSceneController::DestroyIntroScene);
    setPlayer();
    setGunsParameters();
}

// Reached from the timer in skipIntro() and from startGame(), because the player may close the
// briefing before the 1.5 s are over. A level without an intro has no object to destroy.
void GameSceneController::DestroyIntroScene() {
    if (introSceneObject) destroy(*introSceneObject);
}

void GameSceneController::startGame() {
    // The clock counts from here, although play begins 0.3 s later, so the first elapsedTime in
    // onFrame() is already about 0.3 s.
    startTime = now();
    callAfter("startTouches", 0.3f, &GameSceneController::startTouches);
    startClock(0.4f);
    if (Constants::isMusicOn() && sceneControllerSource) sceneControllerSource->play();
    start(checkTutorial());
    DestroyIntroScene();
    showCrossHair(true);

    for (EnemySoldier* soldier : scene().findAll<EnemySoldier>()) soldier->StartWalking();
    for (DestructionVehicle* vehicle : scene().findAll<DestructionVehicle>())
        vehicle->StartMoving();
    hub().eventManager->GameStarted();
    if (ControlsInput* controls = scene().find<ControlsInput>()) {
        controls->_ChangeWeapon();
        controls->_ChangeView();
    }
    if (playerCopterSource) playerCopterSource->play();
}

Routine GameSceneController::checkTutorial() {
    // Has to outlast the 0.3 s before startTouches(). With a shorter wait isPlaying() would still
    // be false, and the tutorial would not show.
    co_await seconds(1);
    if (Constants::isTutorialCompleted() || !isPlaying()) co_return;
    if (auto* tutorial = scene().find<TutorialUIController>()) tutorial->ShowTutorial();
}

// A rig with no PlayerEventListener stays where it is, and so does the player in a location
// without a path.
void GameSceneController::MovePlayerAtStarting() {
    auto* walker =
        hub().refAllController->getCurrentController().object().get<PlayerEventListener>();
    const auto* location = currentLevelMeta->locationWavesMeta.getCurrentLocationMeta();
    Path* path = location ? location->playerLevelMeta.GetPathOnIndex(0) : nullptr;
    if (walker && path) walker->MovePlayer(*path);
}

void GameSceneController::endSpecificAnimationOperation() {
    currentLevelMeta->object().require<LevelCameraAnimationController>().animationComplete();
}

Routine GameSceneController::LoadLightMap(int index) {
    return installLightmaps(index, 0.5f);
}

void GameSceneController::PlayerMoveEnd() {
    uiController->EnableCurrentControllerUI();
}

void GameSceneController::showCrossHair(bool show) {
    if (Object* weapons = scene().findByTag(tag::weaponManager)) {
        weapons->send(show ? "showCrossHairFunc" : "HideCrossHairFunc");
    }
}

void GameSceneController::onFrame() {
    if (!isPlaying() || lossDecided_) return;
    // Worked out afresh from startTime each frame, so moving startTime later gives time back,
    // which is how retryGame() extends a level. With a start at 20 and a total of 300, time runs
    // out at 320.
    elapsedTime = now() - startTime;
    remainingTime = totalTime - elapsedTime;
    if (remainingTime > 0) return;

    // Stopped first, so that a later showTime() cannot write over the zero.
    stopClock();
    uiController->setTime(getTimeString(0), false);
    // Set at once, whereas a loss on health waits 0.1 s for initialGameOver() to set it.
    isGameOver = true;
    decideLoss(GameOverMode::time);
}

// Only refreshes the text, as onFrame() keeps the time itself. stopClock() cancels the calls by
// this name.
void GameSceneController::startClock(float period) {
    callEvery("showTime", 0.5f, period, &GameSceneController::showTime);
}

void GameSceneController::stopClock() {
    cancelCalls("showTime");
}

void GameSceneController::showTime() {
    uiController->setTime(getTimeString(elapsedTime), false);
}

// Fractions are cut off and negative times count as 0: 75.9 gives "01 : 15" and 7 gives "00 : 07".
// From 10 to 59 s a space goes in front, so 42 gives " 00 : 42".
std::string GameSceneController::getTimeString(float t) {
    const int whole = std::max(0, static_cast<int>(t));
    const bool indented = whole >= 10 && whole < 60;
    return fmt::format("{}{:02} : {:02}", indented ? " " : "", whole / 60, whole % 60);
}

void GameSceneController::AlertEnemies() {
    // isFighting() needs this flag, so enemies may fire only from here on.
    canAlert = true;
    hub().eventManager->BulletFired();
    hub().soundController->playVoice(chance().range(3, 5));
    callEvery("PlayVoices", static_cast<float>(chance().range(4, 8)), 8,
              &GameSceneController::PlayVoices);
}

void GameSceneController::PlayVoices() {
    // The repeating call can come due after the level has ended, when no voice should be heard.
    if (!isPlaying()) return;
    hub().soundController->playVoice(chance().range(9, 17), sceneControllerSource.get());
}

}  // namespace game
