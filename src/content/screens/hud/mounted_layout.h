#pragma once

namespace engine {
class Object;
}

namespace game {
class UIController;
}

namespace content {

/// The controls of a manned weapon: its sight, its belt, its trigger and any missiles.
void fillMountedLayout(engine::Object& layout, engine::Object& rig, game::UIController& hud);

}  // namespace content
