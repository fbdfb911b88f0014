/*
 * Takes hits off HP and, once none is left, spawns the effect and destroys the object.
 */
#include "game/weapons/damage_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/chance.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

void DamageManager::ApplyDamage(float damage) {
    // The flag keeps a further hit from running Dead, and its effect, a second time.
    if (dead_ || HP < 0) return;
    if (!HitSound.empty() && Constants::isSoundOn()) {
        playClipAtPoint(cosmeticChance().pick(HitSound), position());
    }
    HP -= damage;
    if (HP <= 0) Dead();
}

void DamageManager::Dead() {
    dead_ = true;
    if (Effect) spawn(Effect, position(), rotation());
    destroy(object());
}

}  // namespace game
