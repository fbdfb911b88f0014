/*
 * Three triggers for one shared blast: the rocket and the bottle start it on contact, the charge
 * after a delay. The object itself stays until the blast is over, because the routine works from
 * it.
 */
#include "game/weapons/arsenal/explosives.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"

namespace game {

using namespace engine;

Routine KitExplosive::ExplosionDamage(Blast blast) {
    spawn(explosion, position());
    // Hidden and taken out of the physics, but not destroyed yet, as the blast still needs its
    // object.
    model->setActive(false);
    object().require<Collider>().setEnabled(false);
    object().require<Rigidbody>().setEnabled(false);
    object().setParent(nullptr);  // What it was stuck to may not survive.
    co_await stagedBlast(object(), blast);
    co_await nextFrame();
    destroy(object());
}

void rocket::onFrame() {
    if (isCollided || deltaTime() == 0) return;
    object().require<Rigidbody>().addRelativeForce({0, 0, speed});
}

void rocket::onCollisionEnter(const Collision&) {
    // Several contacts can arrive before the object is gone; only the first starts a blast.
    if (std::exchange(isCollided, true)) return;
    start(ExplosionDamage({.radius = explodeRadius, .force = 50}));
}

void molotovcocktail::onCollisionEnter(const Collision&) {
    if (std::exchange(isCollided, true)) return;
    spawn(brokenmodel, position(), rotation());
    start(ExplosionDamage({.radius = 6}));
}

Routine remotebomb::explode(float waittime) {
    co_await seconds(waittime);
    co_await ExplosionDamage({.radius = 5});
}

}  // namespace game
