#include "game/weapons/projectiles/grenade.h"

#include "engine/render/mesh_renderer.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

Routine grenade::waitanddestroy() {
    co_await seconds(waitTime);
    explode();
}

void grenade::explode() {
    spawn(explosion, position(), rotation());
    // The object stays, unseen, for as long as its blast may take.
    if (auto* look = object().get<MeshRenderer>()) look->setEnabled(false);
    start(ExplosionDamage());
    destroy(object(), 0.7f);
}

Routine grenade::ExplosionDamage() {
    return stagedBlast(object(), {.radius = explodeRadius});
}

}  // namespace game
