#pragma once

namespace engine {
class Object;
}

namespace game {

/// The root of the player's live rig, which is what enemies aim at. Null in a scene without rigs.
engine::Object* currentRig();

}  // namespace game
