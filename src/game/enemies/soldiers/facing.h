#pragma once

#include "engine/math/rotation.h"

namespace engine {
class Object;
}

namespace game {

/// The rotation in which `soldier`, who stands on his origin, faces the player. He leans a little
/// towards one who is higher or lower than his chest. Without a player it is the one that he has.
engine::Quat facingPlayer(const engine::Object& soldier);

}  // namespace game
