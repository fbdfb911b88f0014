/*
 * Takes a hit off the rig's own tally, then reports the same amount to the level.
 */
#include "game/player/player_health.h"

#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

void PlayerHealth::DamagePlayer(float damagValue, bool via_tank) {
    if (via_tank && selectedType == PlayerType::character) damagValue = 3;
    health -= damagValue;
    DamagePlayer1(damagValue);
}

void PlayerHealth::DamagePlayer1(float decreasingAmount) {
    // Without a level, the report is dropped.
    if (const auto level = hub().gameSceneController) level->SetPlayersHealth(decreasingAmount);
}

}  // namespace game
