#pragma once

namespace engine {
class Object;
}
namespace game {
class UIController;
}

namespace content {

/// The weapon-slot soldier's controls: the stick, both views, his weapons and his zoom.
void fillSoldierLayout(engine::Object& layout, engine::Object& rig);
/// The same weapons, with left, right and crouch in place of the stick.
void fillCoverLayout(engine::Object& layout, engine::Object& rig, game::UIController& hud);

}  // namespace content
