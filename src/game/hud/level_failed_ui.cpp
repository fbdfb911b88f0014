/*
 * Counts defeats, says why the level was lost and offers ways to go on. The count is kept in the
 * preferences under the level's number, where checkToGiveGift() reads and spends it. There are two
 * separate videos: the one from WatchVideo() pays cash and opens a reward window, the one from
 * ContinueWithVideo() hides this screen.
 */
#include "game/hud/level_failed_ui.h"

#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "game/core/event_manager.h"
#include "game/core/one_more.h"
#include "game/economy/ads/video_offer.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/store_manager.h"
#include "game/hud/congrats_ui_controller.h"
#include "game/hud/retry_ui_controller.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"

namespace game {

using namespace engine;

namespace {

constexpr int defeatsForGift = 3;

/// The same level number of every mission shares it.
std::string defeatsKey() {
    // Level 4 gives "failedGiftCount4".
    return fmt::format("failedGiftCount{}", hub().SelectedLevel);
}

std::string reasonOfDefeat(const GameSceneController& level) {
    switch (level.gameOverMode) {
        case GameOverMode::health:
            return "The terrorists are strong enough, fight with some plan!!";
        case GameOverMode::time:
            return "You run out of Time!!";
        case GameOverMode::killedProtectedAnimal:
            return "You have to save animals, not to kill by your own!!";
        case GameOverMode::animalsLost:
            return "You could not save other animals from Beasts!!";
        case GameOverMode::objectivesMissed:
            return "Objectives not achieved!!";
    }
    // A mode without a case above ends here, with a text of the level's own, so currentLevelMeta
    // must be set for it.
    return level.currentLevelMeta->getRandomfailedString();
}

}  // namespace

void LevelFailedUI::onEnable() {
    // Counted at each showing, under the level selected at that moment.
    preferences().setInt(defeatsKey(), oneMore(preferences().getInt(defeatsKey())));
}

void LevelFailedUI::onStart() {
    videoBtn->setActive(true);
    setFailedStringAccordingToMode();
}

void LevelFailedUI::setFailedStringAccordingToMode() {
    failedString->setText(reasonOfDefeat(*hub().gameSceneController));
}

void LevelFailedUI::WatchVideo() {
    offerVideo(*this, [this](int type) { OnFinished(type); });
}

void LevelFailedUI::OnFinished(int) {
    // Paid before the store's display is updated, or that would still show the old sum.
    hub().storeManager->addCash(videoCash);
    hub().eventManager->UpdateStoreUI();
    InstantiateCongratsWindow();
}

void LevelFailedUI::InstantiateCongratsWindow() {
    // Kept so that CongratsOkBtn() can hide the window later.
    congratsWindow = hub().uiPopUpManager->InitAndGetRewardPopup();
    congratsWindow->require<CongratsUIController>().reward->setNumber(videoCash);
}

void LevelFailedUI::CongratsOkBtn() {
    // Null until a video has paid out. This hides the window, whereas its own OK() destroys it.
    if (congratsWindow) congratsWindow->setActive(false);
}

bool LevelFailedUI::checkToGiveGift() {
    // Asking can spend the gift: a count of 2 is left alone and gives false, while 3 gives true
    // once and starts again from 0. The caller has to act on a true answer, as the next call will
    // deny it.
    if (preferences().getInt(defeatsKey()) < defeatsForGift) return false;
    preferences().setInt(defeatsKey(), 0);
    return true;
}

void LevelFailedUI::ContinueWithCashOrGold() {
    // If the payment fails, the screen stays with its other choices.
    if (payToContinue(object())) object().setActive(false);
}

void LevelFailedUI::InstantiateNotEnoughPanel() {
    openPopUp(popUpResource::notEnoughCash, object());
}

void LevelFailedUI::ContinueWithVideo() {
    // The screen closes in the callback, not here; when the request is refused, it stays open and
    // the refusal is reported.
    if (!requestRewardedVideo(*this, {1}, [this](int type) { RewardedVideoCallBack(type); })) {
        reportNoContinueVideo(object());
    }
}

void LevelFailedUI::RewardedVideoCallBack(int) {
    object().setActive(false);
}

}  // namespace game
