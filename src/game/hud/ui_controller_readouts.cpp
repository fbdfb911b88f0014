/*
 * Writes the level's figures to the labels and bars, and runs the timed effects that go with them.
 * The setters show what they are passed, while the update methods read the wallet, the rig or the
 * grenade count themselves. Pulses, the danger sound and the badge's closing are scheduled under a
 * name, and that name is how they are later cancelled. Armour is the one readout with state:
 * whether a set is worn decides its button, its bar and the bar's scale.
 */
#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/sound_controller.h"
#include "game/economy/store_manager.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/player/damage_overlays.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float lowHealth = 20;
constexpr float recoveredHealth = 21;
constexpr float alarmPeriod = 0.5f;  // Seconds, as are the next two.
constexpr float alertPeriod = 3.5f;
constexpr float badgeTime = 1;
constexpr int lowAmmunitionVoice = 8;

void showHolder(const Component& part, bool show) {
    part.object().parent()->setActive(show);
}

}  // namespace

void UIController::setTime(std::string t, bool) {
    gameTime->setText(std::move(t));
}

void UIController::setHealth(float h) {
    playerHealthSlider->fill = h / GameSceneController::fullHealth;
    // Two limits keep the alarm from flickering: it starts at 19, goes on at 20.5 and stops at
    // 21.5. The flag ensures that one repeating call is started, not one for each hit.
    if (h < lowHealth && !healthDown) {
        healthDown = true;
        callEvery("alarmHealth", 0, alarmPeriod, &UIController::alarmHealth);
    } else if (h > recoveredHealth && healthDown) {
        healthDown = false;
        cancelCalls("alarmHealth");
    }
}

void UIController::alarmHealth() {
    Object& bar = *playerHealthSlider->object().parent();
    // An earlier tween still running would fight this one over the scale.
    killTweens(bar);
    bar.setLocalScale({1.03f, 1.35f, 1});
    // The bar jumps to its stretched size and shrinks back in 0.4 s, which leaves 0.1 s of rest
    // before the next pulse.
    startTween(bar, tweenScale(bar, Vec3{1}, alarmPeriod * 0.8f));
}

void UIController::setArmourHealth(float h) {
    // With an armourVal of 50, an h of 25 fills half the bar.
    playerArmourSlider->fill = h / armourVal;
    if (h < 0) hideArmourBar();
}

void UIController::showArmourBar() {
    hub().gameSceneController->isArmourSelected = true;
    showHolder(*playerArmourSlider, true);
}

void UIController::hideArmourBar() {
    showHolder(*playerArmourSlider, false);
    setUpArmour();
}

void UIController::setUpArmour() {
    const Ref<GameSceneController> level = hub().gameSceneController;
    // Before there is a level controller, nothing counts as worn.
    const bool worn = level && level->isArmourSelected;
    const int id = hub().storeManager->GetSelectedArmour();
    // A set bought while one is worn waits until that one is spent.
    playerArmourButton->setActive(id != StoreManager::noArmour && !worn);
    // Leaves armourVal alone, so the bar keeps the scale of the set in use even if another has
    // been selected since.
    if (worn) return;

    showHolder(*playerArmourSlider, false);
    const std::vector<int>& lengths = hub().storeManager->armourPackItemCount;
    // An id outside the list keeps the previous armourVal.
    if (id >= 0 && id < std::ssize(lengths)) armourVal = static_cast<float>(lengths[id]);
}

void UIController::setMissionStats(float h) {
    missionStats->fill = h;
}

void UIController::setMissionStatsCount(int current, int tot) {
    levelProgressCount->setNumber(current);
    LevelProgressTotalCount->setText(fmt::format("/  {}", tot));
}

void UIController::setInitialMissionStats() {
    setMissionStats(0);
    lvlNumb->setText(fmt::format(" #  {}", hub().SelectedLevel));
}

// Call this after anything that may have changed the wallet, as closing the store or a gift does
// here.
void UIController::UpdateAllLabels() {
    updateAirStrikeCount();
    updateMediPackCount();
    updateLimitedMissileCount();
    updateGernadeCount();
    setUpArmour();
}

void UIController::updateAirStrikeCount() {
    airStrikeCountText->setNumber(hub().storeManager->GetAirStrikeCount());
}

void UIController::updateMediPackCount() {
    mediPackCount->setNumber(hub().storeManager->GetMediPackCount());
}

void UIController::updateGernadeCount() {
    // A negative count is brought back to 0 before it is shown.
    gernadesVal = std::max(gernadesVal, 0);
    for (const LabelRef& counter : gernadesCount) counter->setNumber(gernadesVal);
}

void UIController::updateLimitedMissileCount() {
    // Held as a long long so that adding the wallet's count is done in the wider type. With 2 on
    // the rig and 3 in the wallet, the counters show 5.
    const long long own = refAllGameControllers->getCurrentController().initialMissileCount;
    for (const LabelRef& counter : limitedMissilesCountText) {
        counter->setNumber(own + hub().storeManager->GetMissileCount());
    }
}

void UIController::showShotTypeText(Phrase t) {
    showHolder(*shotTextBadge, false);  // So that each kill makes its own entrance.
    showHolder(*shotTextBadge, true);
    shotTextBadge->setText(std::move(t));
    // Without this, a text shown at 0.6 s would be hidden at 1 s by the timer of one shown at 0 s;
    // now it stays until 1.6 s.
    cancelCalls("disableShotText");
    callAfter("disableShotText", badgeTime, &UIController::disableShotText);
}

void UIController::disableShotText() {
    showHolder(*shotTextBadge, false);
}

void UIController::ShowDangerAlert() {
    dangerAlert->setActive(true);
    if (isCalling("playAlertSound")) return;  // One sound, however many animals are in danger.
    callEvery("playAlertSound", 0, alertPeriod, &UIController::playAlertSound);
}

void UIController::HideDangerAlert() {
    dangerAlert->setActive(false);
    // Ends the repetition too, so the next ShowDangerAlert schedules the sound afresh.
    cancelCalls("playAlertSound");
}

void UIController::playAlertSound() {
    hub().soundController->PlayAnimalAlert();
}

void UIController::showDamageEffect() {
    playerDamageEffect->Showeffect();
}

void UIController::showBloodEffect() {
    playerBloodEffect->Showeffect();
}

void UIController::AlertBullets(bool alert) {
    showIfThere(AddBulletsBtn, alert);
    // Doesn't depend on the button: a layout without one still gets the voice, once for each call
    // that raises the alert.
    if (alert) hub().soundController->playVoice(lowAmmunitionVoice);
}

}  // namespace game
