/*
 * Opens and closes a level's screens, swaps the control layouts and passes held fire to the live
 * rig. The time scale is shared between the screens: pause, the store popup and gifts set it to 0,
 * and closing a store or gift sets it back to 1 unless the pause screen is open. Layouts are
 * looked up by the live rig's id, so a rig change hides them, sets the new id and then shows the
 * matching one. Closing the briefing starts the level.
 */
#include "game/hud/ui_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/gift_ui_controller.h"
#include "game/hud/level_description_panel.h"
#include "game/hud/level_failed_ui.h"
#include "game/hud/new_fps_weapons_ui_controller.h"
#include "game/hud/run_time_pop_handler.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"
#include "game/player/all_game_controllers.h"
#include "game/player/rig_panels.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr int machineGunSlot = 1;

void setTimeScale(float scale) {
    gameTime().setScale(scale);
}

}  // namespace

void UIController::onCreate() {
    refAllGameControllers = scene().find<AllGameControllers>();
}

void UIController::onStart() {
    setTimeScale(1);
    // Counts as a throw, so the first grenade has to wait out the full interval from the start
    // too.
    gernadePressTime = now();
    DisabLeAllControls();
    UpdateAllLabels();
    setInitialMissionStats();
}

void UIController::onFrame() {
    // The button only sets a flag. The request to fire is repeated here frame by frame until a
    // release or DisabLeAllControls clears it.
    if (isFire) refAllGameControllers->fire(machineGunSlot);

    const Ref<GameSceneController> level = hub().gameSceneController;
    // A scale of 0 means that a screen has already stopped the game, so a loss of focus then
    // doesn't open the pause screen as well.
    const bool fighting = level && level->isPlaying() && engine::gameTime().scale() > 0;
    if (fighting && input().lostFocus()) ShowPauseUI();
}

Object& UIController::currentLayout() const {
    // The rig id must have an entry in allControllersUI, because at() throws for one outside the
    // list.
    return *allControllersUI.at(refAllGameControllers->getCurrentControllerId());
}

void UIController::ShowCurrentControllerJoystick(bool show) {
    if (auto* controls = currentLayout().get<PlayerSpecificUIControls>()) {
        controls->showJoystick(show);
    }
    if (refNewWeapon) refNewWeapon->ShowJoystick(show);
}

void UIController::DisabLeAllControls() {
    for (const ObjectRef& layout : allControllersUI) showIfThere(layout, false);
    // Drops a held shot with the layouts, so that firing doesn't go on after its button is hidden.
    DisabLeAllButtonClick();
}

void UIController::enableMainControls() {
    DisabLeAllControls();
    introPanel->setActive(false);
    for (const auto& rig : refAllGameControllers->allControllers) {
        if (rig) rig->object().setActive(false);
    }
    refAllGameControllers->setCurrentControllerId(
        hub().gameSceneController->currentLevelMeta->controllerId);
    // Has to follow the change of id, since it shows the layout of whichever rig is current.
    EnableCurrentControllerUI();
}

void UIController::WeaponSwitcher(int idToSwitch) {
    const int current = refAllGameControllers->getCurrentControllerId();
    DisabLeAllControls();
    // With rig 2 live, asking for 3 selects 3, while asking for 2 again goes back to 0.
    refAllGameControllers->setCurrentControllerId(idToSwitch == current ? 0 : idToSwitch);
    EnableCurrentControllerUI();
    updateLimitedMissileCount();
}

void UIController::changeController() {
    WeaponSwitcher(refAllGameControllers->getCurrentControllerId() + 1);
}

void UIController::ShowWithOutIntroPanel() {
    introPanel->setActive(false);
    withoutIntro->setActive(true);
}

void UIController::ShowDescriptionPanel(Phrase text) {
    setTimeScale(1);
    descriptionPanel->require<LevelDescriptionPanel>().setDescription(std::move(text));
    descriptionPanel->setActive(true);
    // The layout comes back through enableMainControls when the briefing closes.
    DisableCurrentControllerUI();
}

void UIController::hideDescriptionpanel() {
    // A repeated call finds the panel closed and stops here, so the level isn't started twice.
    if (!descriptionPanel->activeSelf()) return;
    setTimeScale(1);
    enableMainControls();
    // Looks at the layout after enableMainControls has chosen the level's rig; any earlier, it
    // could be that of another rig.
    if (auto* enabler = currentLayout().get<JoystickEnabler>()) enabler->enableJoystick();
    hub().gameSceneController->startGame();
    UpdateAllLabels();
    descriptionPanel->setActive(false);
}

void UIController::ShowPauseUI() {
    setTimeScale(0);
    pauseUI->setActive(true);
    requestInterstitial("Pause");
}

void UIController::resumeUnlessPaused() {
    // A store or gift can close while the pause screen is still open, and the game must then stay
    // stopped.
    if (!pauseUI->activeSelf()) setTimeScale(1);
}

void UIController::showStore() {
    storePopUpUI->setActive(false);
    storeUI->setActive(true);
}

void UIController::hideStore() {
    UpdateAllLabels();
    storeUI->setActive(false);
    resumeUnlessPaused();
}

void UIController::OpenInApp() {
    setTimeScale(0);
    showStore();
    storeUI->send("OpenInApp", true);
}

void UIController::ShowStorePopUp() {
    setTimeScale(0);
    storePopUpUI->setActive(true);
}

void UIController::storePopUpCancel() {
    resumeUnlessPaused();
    storePopUpUI->setActive(false);
}

void UIController::GiveGift(Gift id) {
    setTimeScale(0);
    GiftUI->ShowGift(id);
}

void UIController::GiveGiftVideo(Gift id) {
    setTimeScale(0);
    GiftUI->ShowGiftAfterVideo(id);
}

void UIController::GiftCB() {
    // Ends the stop that GiveGift or GiveGiftVideo began.
    resumeUnlessPaused();
    UpdateAllLabels();
}

void UIController::showCompletePopUp() {
    DisabLeAllControls();
    fader->setActive(true);
}

void UIController::ShowLevelCompleteUI() {
    levelCompleteUI->send("MarkComplete");
    showEndScreen(*levelCompleteUI);
}

void UIController::ShowLevelFailedUI() {
    showEndScreen(*levelFailedUI);
    if (auto* screen = levelFailedUI->get<LevelFailedUI>())
        screen->setFailedStringAccordingToMode();
}

void UIController::showEndScreen(Object& screen) {
    DisabLeAllControls();
    withoutIntro->setActive(false);
    runtimePopUp->object().setActive(false);
    screen.setActive(true);
    if (auto* source = object().get<AudioSource>()) source->stop();
    // Besides hiding the alert this cancels its repeating sound, which would otherwise go on over
    // the end screen.
    HideDangerAlert();
}

void UIController::ShowRunTimePopup(int id) {
    runtimePopUp->showPopUp(id);
    runtimePopUp->object().setActive(true);
}

void UIController::ShowRunTimePopup(Phrase msg) {
    runtimePopUp->showPopUp(std::move(msg));
    runtimePopUp->object().setActive(true);
}

void UIController::ShowRunTimePopup(Phrase msg, Object& g) {
    runtimePopUp->showPopUp(std::move(msg), g);
    runtimePopUp->object().setActive(true);
}

}  // namespace game
