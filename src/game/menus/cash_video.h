#pragma once

#include "engine/scene/component.h"

namespace game {

inline constexpr int cashPerVideo = 500;

/// Plays a rewarded video for `screen`, and pays once it has been watched to its end. If there is
/// none, the player is told so.
void watchVideoForCash(engine::Component& screen);

}  // namespace game
