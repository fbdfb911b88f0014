#pragma once

#include "game/player/player_animation_handler.h"

namespace content {

/// Makes `root` a soldier who wears one of two guns, and goes through a throw when asked: the kind
/// of figure that the HUD's "GunChange" and "GernadeFired" drive. He lets a dud go on "ThroughIt",
/// and falls on "PlayDieAnimation".
game::PlayerAnimationHandler& addTwoGunSoldier(engine::Object& root);

}  // namespace content
