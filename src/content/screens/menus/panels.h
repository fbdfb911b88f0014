#pragma once

namespace engine {
class Object;
}

namespace content::menus {

/// Each returns the object to show and hide.
engine::Object& addHome(engine::Object& canvas);
engine::Object& addMissionSelection(engine::Object& canvas);
engine::Object& addLevelSelection(engine::Object& canvas);
engine::Object& addGunStore(engine::Object& canvas);
engine::Object& addSettings(engine::Object& canvas);
engine::Object& addExitDialog(engine::Object& canvas);
engine::Object& addLoadingPanel(engine::Object& canvas);

/// Lies over the panels that were added before it.
void addTopBar(engine::Object& canvas);

}  // namespace content::menus
