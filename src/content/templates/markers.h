#pragma once

#include <string>

#include "content/screens/hud/radar.h"
#include "engine/math/color.h"

namespace game {
class CommonEnemyBehaviour;
}

// What floats over the things that the player is to find.
namespace content {

/// Gives any enemy its health bar, `height` metres over its origin, the red marker above that, and
/// its blip on the radar.
void addEnemyOverhead(game::CommonEnemyBehaviour& enemy, float height, Blip blip);

/// Floats an outlined icon, `size` canvas units across, at `marker`.
void addPointer(engine::Object& marker, const std::string& icon, engine::Color color, float size);

}  // namespace content
