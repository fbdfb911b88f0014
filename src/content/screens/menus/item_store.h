#pragma once

namespace engine {
class Object;
}
namespace game {
class StoreUIController;
}

namespace content::menus {

/// The item store as a panel of the menus, beneath their top bar.
game::StoreUIController& addItemStore(engine::Object& canvas);

/// The same as an overlay of a level's HUD, with its own wallet and way back. It starts hidden.
game::StoreUIController& addLevelStore(engine::Object& canvas);

}  // namespace content::menus
