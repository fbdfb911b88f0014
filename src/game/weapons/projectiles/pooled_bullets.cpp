/*
 * Moves bullets through their transforms, frame by frame. Two kinds share fly and differ in how
 * they end: one returns to the pool, the other is destroyed by a real-time clock. The tracer casts
 * a ray along each step instead, and rests where it hits until its life is over.
 */
#include "game/weapons/projectiles/pooled_bullets.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/player/current_rig.h"
#include "game/weapons/projectiles/projectile_body.h"

namespace game {

using namespace engine;

void StraightFlight::onCreate() {
    // An enemy's projectile finds no player here, so its collisions with him stay on.
    const Object* player = object().layer() == layer::enemyProjectile ? nullptr : currentRig();
    auto* own = object().get<Collider>();
    auto* players = player ? player->get<Collider>() : nullptr;
    if (own && players) physics().ignoreCollision(*own, *players);
}

void StraightFlight::fly() {
    const float step = speed * deltaTime();
    // Zero stands for no destination. Otherwise moveTowards does not overshoot, and the bullet
    // waits at finalPos until its time is up.
    if (finalPos == Vec3{}) return object().translate(axis::forward * step);
    object().setPosition(moveTowards(position(), finalPos, step));
}

void Bullet_FPsTps::onEnable() {
    // Taken on enabling, so that each reuse gets its full 3 s.
    startTime_ = now();
}

void Bullet_FPsTps::onFrame() {
    if (now() - startTime_ >= 3) return returnToPool(object());
    fly();
}

void TestBulletMover::onStart() {
    startTime_ = gameTime().realNow();
}

void TestBulletMover::onFrame() {
    if (gameTime().realNow() - startTime_ >= 2) return destroy(object());
    fly();
}

void Bullet_TpsFps::onEnable() {
    takeAim();
    hasHit_ = false;
    cancelCalls("resendToPool");
    callAfter("resendToPool", life, &Bullet_TpsFps::resendToPool);
}

void Bullet_TpsFps::takeAim() {
    velocity_ = forward() * static_cast<float>(speed);
}

void Bullet_TpsFps::onFrame() {
    const Vec3 step = velocity_ * deltaTime();
    // A zero step, as when time stands still, has no direction to cast along.
    if (hasHit_ || step == Vec3{}) return;
    // The ray spans exactly this frame's path, so thin surfaces are not jumped over: at 500 m/s, a
    // frame of 0.02 s covers 10 m.
    const auto hit =
        physics().raycast(position(), normalized(step), length(step), mask::playerShots);
    hasHit_ = hit.has_value();
    object().setPosition(hit ? hit->point : position() + step);
}

void Bullet_TpsFps::resendToPool() {
    returnToPool(object());
}

}  // namespace game
