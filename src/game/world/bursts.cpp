/*
 * Plays the sound and motion of a burst once, as its object starts, and removes effects that have
 * run their course.
 */
#include "game/world/bursts.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/chance.h"
#include "game/core/point_sounds.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

void ImpactEffect::onFrame() {
    if (!object().require<ParticleSystem>().isAlive()) destroy(object());
}

void Explosion::onStart() {
    playAnySoundAt(Sounds, position());
    throwBodiesNear(position(), static_cast<float>(Radius), static_cast<float>(Force));
}

void ExplosionObject::onStart() {
    playAnySoundAt(Sounds, position());
    // Fragments get the same lifetime in a call of their own, as they are separate objects.
    destroy(object(), LifeTimeObject);
    for (int i = 0; Prefab && i < Num; ++i) throwFragment();
}

void ExplosionObject::throwFragment() const {
    Random& random = cosmeticChance();
    // Whole numbers without the upper bound, later divided by 10: sideways -1 to 0.9 m, upwards -1
    // to 1.9 m, in steps of 10 cm.
    const Vec3 offset{random.range(-10, 10), random.range(-10, 20), random.range(-10, 10)};
    Object& fragment = spawn(Prefab, position() + offset / 10.0f, rotation());
    destroy(fragment, LifeTimeObject);

    // A random scale stays below `Scale`: 20 gives 1 to 19.
    const int scale = RandomScale ? random.range(1, Scale) : Scale;
    if (scale >= 1) fragment.setLocalScale(Vec3{static_cast<float>(scale)});
    if (auto* body = fragment.get<Rigidbody>()) {
        const auto either = [&](float most) { return random.range(-most, most); };
        body->addForce({either(Force.x), either(Force.y), either(Force.z)});
    }
}

}  // namespace game
