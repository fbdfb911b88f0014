/*
 * Switches the menu between its panels, which are registered by id and of which `screenId` names
 * the one on show. The back button and the back key both end in `setScreen`, each choosing its
 * target from the current panel. Each completed switch also tells the top bar, if the scene has
 * one.
 */
#include "game/menus/ui_screens_handler.h"

#include "engine/scene/scene.h"
#include "game/core/sound_controller.h"
#include "game/menus/screen_fader.h"
#include "game/menus/top_bar_ui_controller.h"

namespace game {

using namespace engine;
using enum MenuScreenId;

void UIScreensHandler::onStart() {
    hub().soundController->PlayMainMenuMusic();
}

void UIScreensHandler::addScreen(MenuScreenId id, Object& panel) {
    allScreens.at(static_cast<std::size_t>(id)) = panel;
    panel.setActive(id == screenId);
}

void UIScreensHandler::setScreen(MenuScreenId id) {
    Object* next = panelOf(id);
    if (!next) return logError("the menu has no panel {}", static_cast<int>(id));

    screenFader->object().setActive(true);
    if (Object* current = panelOf(screenId)) current->setActive(false);
    // Set before the panel is shown, because showing it may call back into this method, which must
    // then hide this panel and not the former one. For the same reason the bar below is given
    // `screenId` rather than `id`.
    screenId = id;
    next->setActive(true);  // Which may itself switch on to another.
    if (auto* topBar = scene().find<TopBarUiController>())
        topBar->showBtnAccordingToScreen(screenId);
}

void UIScreensHandler::BackPressed(MenuScreenId fallback) {
    switch (screenId) {
        case mainMenu:
            return setScreen(exitDialog);
        case missionSelection:
        case levelSelection:
            return setScreen(mainMenu);
        case itemStore:
            return setScreen(levelSelection);
        default:
            return setScreen(fallback);
    }
}

void UIScreensHandler::backKeyPressed() {
    playClick();
    switch (screenId) {
        case loading:
        case gunStore:
            return;
        case missionSelection:
            // Here the key parts from the top bar's button, which leads to the main menu.
            return setScreen(itemStore);
        default:
            return BackPressed(mainMenu);
    }
}

Object* UIScreensHandler::panelOf(MenuScreenId id) const {
    const auto index = static_cast<std::size_t>(id);
    // A negative id becomes a huge index in the cast, so this one test covers both ends.
    return index < allScreens.size() ? allScreens[index].get() : nullptr;
}

void openPanel(MenuScreenId id) {
    if (auto* handler = scene().find<UIScreensHandler>()) handler->setScreen(id);
}

}  // namespace game
