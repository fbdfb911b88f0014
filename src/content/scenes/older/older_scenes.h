#pragma once

#include "content/screens/kit/buttons.h"

namespace engine {
class Scene;
}

// Scenes that the campaign does not lead to. `dustline --scene NAME` opens one, and the workbench
// has a button for each.
namespace content {

/// "MainMenu", "MissionSelection", "LevelSelection" and "Store".
void defineOlderMenus();
/// "GamePlay" and "NavyGamePlay", with the scenes that load them.
void defineOlderLevels();
/// "Workbench": the widgets and small components that no screen of the campaign needs.
void defineWorkbench();

/// The button in the top left corner, and the back key, for a scene that has no other.
engine::Button& addWayBack(engine::Object& canvas, kit::Action leave);
/// The same, to the campaign's menu.
engine::Button& addWayToMenu(engine::Object& canvas);

}  // namespace content
