#pragma once

#include "engine/math/vector.h"

namespace engine {
class Object;
}

namespace game {

/// The root of the player's live rig. Null in a scene without rigs.
engine::Object* currentRig();

/// What enemies aim at: the middle of the collider on `rig`, or its origin if it has none.
engine::Vec3 aimPointOf(const engine::Object& rig);

}  // namespace game
