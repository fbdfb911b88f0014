/*
 * Polls the hit points each frame, and lets each kind of prop leave its own remains before its
 * object goes.
 */
#include "game/world/breakables.h"

#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

Breakable::Breakable(float strength) : hitpoints(strength) {
    handle("Damage", &Breakable::Damage);
}

void Breakable::onFrame() {
    if (hitpoints > 0) return;
    // A failed spawn must not keep `destroyNow` from running, or the spent prop would try again
    // every frame.
    logFailures([this] { leaveRemains(); });
    destroyNow(object());
}

void breakablelight::leaveRemains() {
    spawn(brokenobject, position(), rotation());
}

void crate::leaveRemains() {
    spawn(spawnobject, position(), rotation());
    throwBodiesNear(position(), radius, power);
}

void explosive::leaveRemains() {
    crate::leaveRemains();
    spawn(explosion, position());
}

}  // namespace game
