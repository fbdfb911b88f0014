/*
 * Takes hits until the hit points are spent, then leaves the effect; `dead_` keeps further hits
 * from leaving it twice.
 */
#include "game/world/damage_manager.h"

#include "engine/scene/object.h"
#include "game/core/point_sounds.h"

namespace game {

using namespace engine;

void DamageManager::ApplyDamage(float damage) {
    if (dead_ || HP < 0) return;
    playAnySoundAt(HitSound, position());
    HP -= damage;
    if (HP <= 0) Dead();
}

void DamageManager::Dead() {
    dead_ = true;
    if (Effect) spawn(Effect, position(), rotation());
    destroy(object());
}

}  // namespace game
