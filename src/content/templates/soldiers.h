#pragma once

#include "engine/scene/template.h"

namespace game {
class CommonEnemyBehaviour;
}

namespace content {

/// "EnemyModels/1/1" to "EnemyModels/1/5", and the poacher "EnemyModels/4/1".
void defineSoldierResources();

/// A patrolling soldier of the older kind, who only goes through the motions of firing.
engine::Template olderSoldier();

/// Gives any enemy its health bar, `height` metres over its origin, and the red marker above that.
void addEnemyOverhead(game::CommonEnemyBehaviour& enemy, float height);

}  // namespace content
