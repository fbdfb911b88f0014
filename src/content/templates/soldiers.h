#pragma once

#include "engine/scene/template.h"

namespace content {

/// "EnemyModels/1/1" to "EnemyModels/1/5", the poacher "EnemyModels/4/1" and the colonel
/// "EnemyModels/5/2".
void defineSoldierResources();

/// A patrolling soldier of the older kind, who only goes through the motions of firing.
engine::Template olderSoldier();

}  // namespace content
