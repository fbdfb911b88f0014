#pragma once

#include "game/player/player_animation_handler.h"

namespace content {

/// Makes `root` a soldier who wears one of two guns, and throws a dud when asked: the kind of
/// figure that the HUD's "GunChange" drives. He falls on "PlayDieAnimation".
game::PlayerAnimationHandler& addTwoGunSoldier(engine::Object& root);

}  // namespace content
