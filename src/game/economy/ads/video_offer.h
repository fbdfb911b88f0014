#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game {

/// Plays a rewarded video for `screen`, and calls `reward` once it has been watched to its end. If
/// there is none, the player is told so.
void offerVideo(engine::Component& screen, std::function<void(int type)> reward);

inline constexpr int cashPerVideo = 500;

/// The menus' offer, which pays `cashPerVideo`.
void watchVideoForCash(engine::Component& screen);

}  // namespace game
