/*
 * Lowers the health to no less than zero and reports the kill to the level, if there is one.
 */
#include "game/world/special_task_object.h"

#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

void SpecialTaskObject::ApplyDamage(float d) {
    if (reported_ || !enabled()) return;
    health = std::max(0.0f, health - d);
    reported_ = health == 0;
    // Follows the change to `reported_`, so that listeners can rely on `isDestroyed`.
    damaged();
    if (const auto level = hub().gameSceneController; level && health == 0) {
        level->IncrementEnemiesCountWithTypeNew(EnemyKillType::specialObjective, KillShot::body);
    }
}

}  // namespace game
