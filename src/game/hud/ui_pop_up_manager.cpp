/*
 * Shows popups by name and spawns the ones that come from templates. ShowPopUp picks one of three
 * bars, hands it the request and activates it, while the pause and level-complete names just stop
 * the game.
 */
#include "game/hud/ui_pop_up_manager.h"

#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "game/core/game_controller.h"
#include "game/hud/animated_text.h"
#include "game/hud/pop_up_base_ui.h"

namespace game {

using namespace engine;

void UIPopUpManager::onCreate() {
    // Lets other code reach this object through the hub, as the medi pack button does.
    hub().uiPopUpManager = this;
}

void UIPopUpManager::ShowPopUp(std::string_view name, PopUpBase* basePopUp) {
    // Replaces the request's callback before the name is looked at, so even a request that opens
    // no bar is changed.
    if (basePopUp) basePopUp->callback = ActionCallBack;
    if (name == "Pause" || name == "LevelComplete") return ShowPauseUI();

    const Ref<Object> bar = name == "SmallPopUp"    ? smallPopUpBar
                            : name == "MediumPopUp" ? mediumPopUpBar
                            : name == "LargePopUp"  ? largePopUpBar
                                                    : nullptr;
    PopUpBaseUI* view = bar ? bar->get<PopUpBaseUI>() : nullptr;
    // An unknown name, or a bar without a view, is ignored; a missing request throws only once a
    // view is found.
    if (!view) return;
    if (!basePopUp) throw Error("\"{}\" needs a request to show", name);
    view->setBase(*basePopUp);
    bar->setActive(true);
}

void UIPopUpManager::ShowPauseUI() {
    gameTime().setScale(0);
}

void UIPopUpManager::ActionCallBack(std::string_view action) {
    logInfo("Action{}", action);
}

Object& UIPopUpManager::NotEnoughText(Phrase desc) {
    return raiseText(object(), std::move(desc));
}

Object& UIPopUpManager::InitAndGetRewardPopup() {
    logInfo(" in init popup");
    return openPopUp(popUpResource::congrats, object());
}

Object& UIPopUpManager::InitNotEnoughCashPopUp() {
    return openPopUp(popUpResource::notEnoughCash, object());
}

Object& openPopUp(std::string_view resource, Object& parent) {
    return spawn(resources().load<Template>(resource), parent);
}

}  // namespace game
