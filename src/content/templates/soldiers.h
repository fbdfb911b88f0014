#pragma once

#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace game {
class CommonEnemyBehaviour;
}

namespace content {

enum class Blip;

/// "EnemyModels/1/1" to "EnemyModels/1/5", and the poacher "EnemyModels/4/1".
void defineSoldierResources();

/// A patrolling soldier of the older kind, who only goes through the motions of firing.
engine::Template olderSoldier();

/// Gives any enemy its health bar, `height` metres over its origin, the red marker above that, and
/// its blip on the radar.
void addEnemyOverhead(game::CommonEnemyBehaviour& enemy, float height, Blip blip);

/// Floats an outlined icon, `size` canvas units across, at `marker`.
void addPointer(engine::Object& marker, const std::string& icon, engine::Color color, float size);

}  // namespace content
