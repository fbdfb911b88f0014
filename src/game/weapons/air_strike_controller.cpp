/*
 * Limits how often a strike can be called, takes it from the player's stock, switches on the
 * poison, and later starts a routine that only counts enemies and logs.
 */
#include "game/weapons/air_strike_controller.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/tags.h"
#include "game/economy/store_manager.h"
#include "game/weapons/weapon_ammo_manager_cs.h"

namespace game {

using namespace engine;

void AirStrikeController::onStart() {
    // Dated one cool-down back, so the first strike is ready at once.
    lastStrikeTime_ = now() - coolDown;
}

void AirStrikeController::ShowAirstrike() {
    if (now() - lastStrikeTime_ < coolDown) {
        logInfo("AirStrike ::  returned already effected");
        return;
    }
    hub().storeManager->GiveAirStrike(-1);
    lastStrikeTime_ = now();
    if (auto* owner = scene().find<WeaponAmmoManagerCS>()) owner->enablePoison();
    callAfter("EffectEnemies", 0.5f, &AirStrikeController::EffectEnemies);
}

Routine AirStrikeController::killEnemies() {
    co_await seconds(1);
    // Only the number is kept over the waits, so enemies destroyed meanwhile leave no stale
    // references.
    const std::size_t count = scene().findAllByTag(tag::enemy).size();
    logInfo("enemyLists .count {}", count);
    for (std::size_t i = 0; i < count; ++i) {
        logInfo("enemyLists .name {}", count);
        co_await seconds(0.05f);
    }
}

}  // namespace game
