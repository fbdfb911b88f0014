/*
 * Plays a badge's tweeners forward when it is enabled and rewinds them when it is disabled, so
 * that the next showing starts from the beginning again.
 */
#include "game/enemies/enemy_badge_scaler.h"

#include "engine/anim/tweener.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void EnemyBadgeScaler::onCreate() {
    if (!scale) scale = object().require<Tweener>();
}

void EnemyBadgeScaler::onEnable() {
    scale->playForward();
    if (pos) pos->playForward();
    if (shouldDisable) callAfter("makeSelfDisable", 1, [this] { object().setActive(false); });
}

void EnemyBadgeScaler::onDisable() {
    if (scale) scale->resetToBeginning();
    if (pos) pos->resetToBeginning();
}

}  // namespace game
