#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class ScreenFader;

/// The panels of the menu scene, by their places in `UIScreensHandler::allScreens`.
enum class MenuScreenId {
    mainMenu = 0,
    missionSelection = 1,
    levelSelection = 2,
    settings = 3,
    exitDialog = 4,
    loading = 5,
    itemStore = 6,
    gunStore = 8,
    dailySpin = 9,
    dailyTasks = 10,
    dailyBonus = 11,
};

/// Shows one panel of the menu scene at a time, and knows the way back from each.
class UIScreensHandler : public engine::Component {
public:
    static constexpr std::size_t screenCount = 12;

    std::vector<engine::Ref<engine::Object>> allScreens{screenCount};
    MenuScreenId screenId = MenuScreenId::mainMenu;  ///< The one that shows.
    engine::Ref<ScreenFader> screenFader;

    void addScreen(MenuScreenId id, engine::Object& panel);

    /// A panel that is unknown or destroyed is a logged error, and nothing changes.
    void setScreen(MenuScreenId id);
    /// The top bar's way back; `fallback` is for panels that have none of their own.
    void BackPressed(MenuScreenId fallback);
    void backKeyPressed();

    void onStart() override;

private:
    /// Null if there is none.
    engine::Object* panelOf(MenuScreenId id) const;
};

/// Switches through the open scene's handler. Outside the menus it does nothing.
void openPanel(MenuScreenId id);

}  // namespace game
