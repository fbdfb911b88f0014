#pragma once

namespace engine {
class Object;
}

namespace game {
class UIController;
}

namespace content {

/// A widget over the whole of `layout`, on which a finger opens the touch looks. Add it first.
void addLookArea(engine::Object& layout, game::UIController& hud);

/// The controls of a manned weapon: its sight, its belt, its trigger and any missiles.
void fillMountedLayout(engine::Object& layout, engine::Object& rig, game::UIController& hud);

}  // namespace content
