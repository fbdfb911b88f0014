/*
 * Turns button presses into actions on the wallet, the level and the live rig. ButtonClicks finds
 * a name in a table and runs the method beside it; other actions, such as buying rounds or moving
 * between covers, are public methods of their own. Air strikes and medi packs share a pattern:
 * stop if the level has ended, check the wallet, act, then refresh the counter even if there were
 * none. Missiles come from up to three supplies, and running out opens the store popup.
 */
#include <algorithm>
#include <array>

#include "engine/platform/preferences.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/picture.h"
#include "game/core/scene_names.h"
#include "game/core/sound_controller.h"
#include "game/economy/legacy_keys.h"
#include "game/economy/store_manager.h"
#include "game/hud/ui_controller.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/level/game_scene_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/player/player_animation_handler.h"
#include "game/player/soldier/player_movement_controller.h"
#include "game/weapons/air_strike_controller.h"
#include "game/weapons/weapon_ammo_manager_cs.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr int missileSlot = 0;
constexpr float grenadeInterval = 2;    // Seconds, as are the next two.
constexpr float grenadeRelease = 0.5f;  // Into the throwing animation.
constexpr float doubleTap = 0.5f;

bool spendLegacyMissile() {
    // With nothing stored yet the count is taken as 1, so the first call succeeds and stores 0,
    // and the next returns false.
    const int stored = preferences().getInt(legacyKey::missiles, 1);
    if (stored > 0) preferences().setInt(legacyKey::missiles, stored - 1);
    return stored > 0;
}

// Takes one missile from the first supply that has any. False means that all three were empty, and
// the caller must not fire.
bool spendMissile(WeaponController& rig) {
    if (rig.initialMissileCount > 0) {
        --rig.initialMissileCount;
    } else if (hub().storeManager->GetMissileCount() > 0) {
        hub().storeManager->GiveMissile(-1);
    } else {
        return spendLegacyMissile();
    }
    return true;
}

bool levelHasEnded() {
    const GameSceneController& level = *hub().gameSceneController;
    return level.isGameOver || level.isGameCompleted;
}

}  // namespace

void UIController::ButtonClicks(std::string_view method) {
    struct Action {
        std::string_view name;
        void (UIController::*perform)();
        std::string_view logLine;
    };
    static constexpr auto actions = std::to_array<Action>({
        {"FireDown", &UIController::holdFire},
        {"FireUp", &UIController::DisabLeAllButtonClick},
        {"Pause", &UIController::pause, "Pause"},
        {"Menu", &UIController::leaveForMenu, "skip"},
        {"SkipIntro", &UIController::skipIntro},
        {"RocketFired", &UIController::fireLegacyRocket, "skip"},
        {"RocketFiredMachine", &UIController::fireRocket, "RocketFiredMachine"},
        {"GernadeFired", &UIController::throwGrenade},
        {"ArmourPressed", &UIController::wearArmour, "Armor"},
        {"AirStrike", &UIController::AirstrikeCalled, "AirStrike"},
        {"MediPackTapped", &UIController::MediPackTapped, "MediPackTapped"},
        {"GunChange", &UIController::ChangeGun},
    });
    // The match is exact and case-sensitive. An entry without a log line runs silently, as the
    // fire buttons do, since holdFire and its release come often.
    const auto action = std::ranges::find(actions, method, &Action::name);
    if (action == actions.end()) return;
    if (!action->logLine.empty()) logInfo("{}", action->logLine);
    (this->*action->perform)();
}

void UIController::pause() {
    // Outside play the press is dropped before the click sound.
    if (!hub().gameSceneController->isPlaying()) return;
    playClick();
    ShowPauseUI();
}

void UIController::leaveForMenu() {
    playClick();
    scenes().load(sceneName::mainMenu);
}

void UIController::skipIntro() {
    ShowWithOutIntroPanel();
    hub().gameSceneController->skipIntro();
    playClick();
}

// Spends nothing itself. "RocketFiredMachine" comes straight here, while the other two ways in
// take a missile first.
void UIController::fireRocket() {
    refAllGameControllers->fire(missileSlot);
}

void UIController::fireLegacyRocket() {
    spendLegacyMissile() ? fireRocket() : ShowStorePopUp();
}

void UIController::RocketFiredFormLimited() {
    spendMissile(refAllGameControllers->getCurrentController()) ? fireRocket() : ShowStorePopUp();
    // Runs on both outcomes, so the counter is right whether a missile was fired or the popup
    // opened.
    updateLimitedMissileCount();
}

void UIController::AddAmmos() {
    StoreManager& wallet = *hub().storeManager;
    // The balance must exceed the price: 100 cash buys nothing, while 101 buys the 20 rounds.
    if (wallet.GetTotalCashCount() <= paidRoundsPrice) return;
    WeaponAmmoManagerCS::AddAmmos(paidRounds);
    wallet.consumeCash(paidRoundsPrice);
}

void UIController::throwGrenade() {
    // Measured from the last throw, or from onStart before the first. A press at exactly 2 seconds
    // is still refused.
    if (now() - gernadePressTime <= grenadeInterval) return;
    if (gernadesVal > 0) {
        gernadePressTime = now();
        playerAnimator->PlayGernadeAnimation();
        // The grenade leaves the hand half a second into the animation, but the count drops at
        // once, so the readout below already shows the throw.
        callAfter("GernadeFired", grenadeRelease, &UIController::GernadeFired);
        --gernadesVal;
    }
    updateGernadeCount();
}

void UIController::GernadeFired() {
    playerAnimator->object().send("ThroughIt");
}

void UIController::wearArmour() {
    StoreManager& wallet = *hub().storeManager;
    // Kept in a local because the selection is cleared below, before consumeArmour needs the id.
    const int id = wallet.GetSelectedArmour();
    if (id == StoreManager::noArmour || levelHasEnded()) return;

    hub().gameSceneController->takeArmour(id);  // It may have been bought within the level.
    // Also sets isArmourSelected, which setUpArmour reads as worn; from then on it keeps the
    // button hidden and the bar's scale fixed.
    showArmourBar();
    playerArmourSlider->fill = 1;
    playerArmourButton->setActive(false);
    preferences().setInt(legacyKey::armourSelected, StoreManager::noArmour);
    wallet.SetSelectedArmourNone();
    wallet.consumeArmour(id);
    hub().soundController->PlayStoreProduct();
}

void UIController::AirstrikeCalled() {
    if (levelHasEnded()) return;
    // The wallet is checked here but not charged; this method just opens the air strike.
    if (hub().storeManager->GetAirStrikeCount() <= 0) {
        ShowStorePopUp();
    } else if (hub().airStrikeController) {
        hub().airStrikeController->ShowAirstrike();
    }
    updateAirStrikeCount();
}

void UIController::MediPackTapped() {
    // Keeps a double tap from spending two packs. The stored time starts at minus infinity, so the
    // first tap passes however early it comes.
    if (levelHasEnded() || now() - mediPackTime_ < doubleTap) return;
    if (hub().storeManager->GetMediPackCount() <= 0) {
        hub().uiPopUpManager->NotEnoughText("Not Enough Items !!!");
    } else {
        // Set only when a pack is used, so a tap refused for want of packs doesn't delay the next.
        mediPackTime_ = now();
        hub().gameSceneController->RefillHealth();
        hub().soundController->PlayStoreProduct();
        hub().storeManager->GiveMediPack(-1);
    }
    updateMediPackCount();
}

void UIController::ChangeGun() {
    // Goes from 1 to 0 and from anything else to 1. The loop then leaves that one gun active and
    // hides the rest.
    gunId = gunId == 1 ? 0 : 1;
    for (int i = 0; i < std::ssize(guns); ++i) guns[i]->setActive(i == gunId);
    playerAnimator->enableGun(gunId);
}

void UIController::MovementTapped(std::string_view direction) {
    // Looked up at each press, because the cover rig may not be there; without one the press does
    // nothing.
    auto* cover = scene().find<PlayerMovementController>();
    if (cover && direction == "Left") cover->leftPressed();
    if (cover && direction == "Right") cover->RightPressed();
}

void UIController::crouchTapped() {
    if (auto* cover = scene().find<PlayerMovementController>()) cover->crouchPressed();
}

void UIController::DragDown() {
    ++count;
    hub().canTouch = true;
}

void UIController::DragUp() {
    // With two fingers down, lifting one leaves 1 and touch stays on; lifting the second gives 0
    // and turns it off. The floor absorbs a lift that had no matching press.
    count = std::max(count - 1, 0);
    if (count == 0) hub().canTouch = false;
}

}  // namespace game
