/*
 * Hides all the heads, then shows one at random, and does the same for the bodies. An empty list
 * is skipped.
 */
#include "game/enemies/soldiers/enemy_head_selector.h"

#include "engine/scene/chance.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void EnemyHeadSelector::onCreate() {
    for (const auto* choices : {&heads, &bodies}) {
        for (const Ref<Object>& choice : *choices) choice->setActive(false);
        if (!choices->empty()) cosmeticChance().pick(*choices)->setActive(true);
    }
}

}  // namespace game
