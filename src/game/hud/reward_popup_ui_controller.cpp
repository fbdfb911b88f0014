/*
 * Plays a reward popup: the reward comes in, a sprite flies off for types 0 and 1, and `okPressed`
 * hides the popup or opens the main menu. Activating the object starts the sequence, and
 * deactivating it resets the parts for the next showing.
 */
#include "game/hud/reward_popup_ui_controller.h"

#include "engine/anim/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "game/core/sound_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

namespace {

void play(Object& part) {
    part.setActive(true);
    part.notify<Tweener>([](Tweener& tweener) { tweener.playForward(); });
}

void putAway(Object& part) {
    for (auto* tweener : part.getAllInChildren<Tweener>(Search::all)) tweener->resetToBeginning();
    part.setActive(false);
}

}  // namespace

void RewardpopupUIController::enableAndSet(Sprite img, int rewardType1, int rewardC) {
    // Kept just once: a second call before closing would otherwise save the substitute as the
    // default.
    if (!defaultImage) defaultImage = reward->sprite;
    reward->sprite = std::move(img);
    rewardCount = rewardC;
    rewardType = rewardType1;
    // Comes last, since activation starts the routine that uses the type.
    object().setActive(true);
}

void RewardpopupUIController::enableWithDefault() {
    rewardCount = 10;
    object().setActive(true);
}

void RewardpopupUIController::onEnable() {
    start(playAnimationLoop());
    if (hub().soundController) hub().soundController->PlayGiftPopUp();
    if (cg) cg->alpha = 1;
}

Routine RewardpopupUIController::playAnimationLoop() {
    co_await seconds(0.5f);
    play(reward->object());
    co_await seconds(1.7f);
    // With sprites, types 0 and 1 end after 0.5 + 1.7 + 1.2 = 3.4 s; a negative type waits as long
    // but flies nothing, and 2 or more ends after 2.2 s.
    if (!spritesToMove.empty() && rewardType < 2) {
        if (rewardType >= 0) play(*spritesToMove.at(rewardType));
        co_await seconds(1.2f);
    }
    okPressed();
}

void RewardpopupUIController::okPressed() {
    logInfo("called");
    if (endCB == Ending::hide) object().setActive(false);
    if (endCB == Ending::mainScreen) {
        logInfo("Got it");
        openPanel(MenuScreenId::mainMenu);
    }
}

void RewardpopupUIController::onDisable() {
    putAway(reward->object());
    if (defaultImage) reward->sprite = *std::exchange(defaultImage, {});
    for (const Ref<Object>& sprite : spritesToMove) putAway(*sprite);
    rewardType = 0;
    if (cg) cg->alpha = 1;
}

}  // namespace game
