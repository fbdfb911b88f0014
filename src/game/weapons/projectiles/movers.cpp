/*
 * Drives projectiles by setting their body's velocity in each physics step, with a speed that
 * grows until SpeedMax. The missile also turns its object in each frame, and the next step follows
 * the new forward direction. Shortly before its life ends, it sets off the Damage on the same
 * object.
 */
#include "game/weapons/projectiles/movers.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/weapons/projectiles/damage.h"
#include "game/weapons/projectiles/projectile_body.h"

namespace game {

using namespace engine;

void MoverBullet::onStart() {
    if (!IsPooled) destroy(object(), static_cast<float>(Lifetime));
}

void MoverBullet::onStep() {
    auto* body = object().get<Rigidbody>();
    if (!body) return;
    if (!RigidbodyProjectile) {
        body->setVelocity(forward() * Speed);
    } else if (body->velocity() != Vec3{}) {
        // Here physics moves the body, and the object is only turned along its path. A zero
        // velocity has no direction, so it is left out.
        object().setForward(body->velocity());
    }
    if (Speed < SpeedMax) Speed += SpeedMult * deltaTime();
}

void MoverBullet::onDisable() {
    clearMotion(object());
}

void MoverMissile::onStart() {
    startTime_ = now();
    if (!IsPooled) destroy(object(), LifeTime);
}

void MoverMissile::onStep() {
    const auto draw = [](float most) { return chance().range(-most, most); };
    const Vec3 waver{draw(Noise.x), draw(Noise.y), draw(Noise.z)};
    object().require<Rigidbody>().setVelocity(forward() * Speed * deltaTime() + waver);
    if (Speed < SpeedMax) Speed += SpeedMult * deltaTime();
}

void MoverMissile::onFrame() {
    // Leaves the blast half a second before the object is destroyed: with a LifeTime of 5, from
    // 4.5 s on. Active ignores the calls of later frames.
    if (now() >= startTime_ + LifeTime - 0.5f) {
        if (auto* warhead = object().get<Damage>()) warhead->Active();
    }
    if (Target) steer();
    if (Seeker) seek();
}

void MoverMissile::steer() {
    const Quat wanted = lookRotation(Target->position() - position());
    // Turns by a share of the remaining angle: a frame of 0.02 s with a Damping of 3 covers 6% of
    // it.
    object().setRotation(slerp(rotation(), wanted, deltaTime() * Damping));
    // A cosine of 0.5 is 60 degrees off course. frames_ is never reset, so a Seeker that loses its
    // target looks for another without waiting again.
    if (cosineTo(*Target) < TargetLockDirection) Target = nullptr;
}

void MoverMissile::seek() {
    if (frames_ <= DurationLock) {
        ++frames_;
    } else if (!Target) {
        const auto targets = targetsAhead(TargetLockDirection, static_cast<float>(DistanceLock));
        if (!targets.empty()) Target = targets.back();
    }
}

}  // namespace game
