/*
 * Runs a creature that each frame updates its animator, then falls apart, chases a player in view,
 * or wanders, in that order of precedence. Messages change its hit points and last point of impact
 * between frames, and `onFrame` acts on them.
 */
#include "game/world/creeper.h"

#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "game/core/takes.h"

namespace game {

using namespace engine;

namespace {

constexpr float blowDamage = 50;
constexpr float burstForce = 120;  // Newtons.
constexpr float veerAngle = 50;    // Degrees.

}  // namespace

creeper::creeper() {
    handle("Damage", &creeper::Damage);
    handle("hitvector", &creeper::hitvector);
    handle("Attack", &creeper::Attack);
}

void creeper::onStart() {
    agent = object().require<NavAgent>();
    animator = object().require<Animator>();
    player = scene().findByTag(tag::player);
    // Starts full, so the first frame of wandering picks a target at once.
    timer = wanderTimer;
    startposition = position();
    oldhitpoints = hitpoints;
}

void creeper::Damage(float damage) {
    auto& voice = object().require<AudioSource>();
    if (!voice.isPlaying() && hitpoints >= 0) playAnotherTake(voice, hurtSounds);
    hitpoints -= damage;
}

void creeper::Attack() {
    if (player) player->sendUpwards("Damage", blowDamage);
}

Vec3 creeper::RandomNavSphere(Vec3 origin, float dist) {
    return sampleNavPosition(origin + chance().insideUnitSphere() * dist, dist).value_or(origin);
}

void creeper::onFrame() {
    animator->setFloat("speed", length(agent->velocity()) / walkspeed);
    // `exchange` stores the new value and returns the old, so the flag is true for one frame after
    // a change: from 100 to 70 it compares 100 with 70, then 70 with 70.
    animator->setBool("gethit", std::exchange(oldhitpoints, hitpoints) != hitpoints);
    // Must return, since `fallApart` destroys this object.
    if (hitpoints <= 0) return fallApart();

    if (player) {
        const Vec3 toPlayer = player->position() + axis::up * 0.5f - position();
        if (angleBetween(toPlayer, forward()) < viewangle && length(toPlayer) <= viewdistance) {
            return animator->setBool("attack", chase(toPlayer));
        }
    }
    wander();
    animator->setBool("attack", false);
}

void creeper::fallApart() {
    // Spawned before the search, so that the pieces can be among the bodies pushed.
    logFailures([this] { spawn(spawnobject, position(), rotation()); });
    for (const Ref<Collider>& collider : physics().overlapSphere(hitreactionVector, 1)) {
        if (auto* body = collider->object().get<Rigidbody>()) {
            const Vec3 away = normalized(body->position() - hitreactionVector);
            body->addForceAtPosition(away * burstForce, hitreactionVector);
        }
    }
    destroyNow(object());
}

bool creeper::chase(Vec3 toPlayer) {
    if (length(toPlayer) <= attackdistance) {
        // The agent stays halted until `resume`, which is why both `chase` and `wander` call it
        // before they set a target.
        agent->stop();
        return true;
    }
    agent->speed = runspeed;
    agent->resume();
    agent->setDestination(player->position());
    // Turns by a share of what is left: 6% in a frame of 0.02 s.
    object().setRotation(slerp(rotation(), lookRotation(toPlayer), 3 * deltaTime()));
    return false;
}

void creeper::wander() {
    agent->resume();
    agent->speed = walkspeed;
    avoidWalls();
    timer += deltaTime();
    if (timer < wanderTimer) return;
    agent->setDestination(RandomNavSphere(startposition, wanderRadius));
    timer = 0;
}

void creeper::avoidWalls() {
    const auto feels = [this](Vec3 way) {
        return physics().raycast(position() + axis::up, way, walltreshold, mask).has_value();
    };
    const bool ahead = feels(forward());
    const bool right = feels(object().right());
    const bool cornered = ahead && (right || feels(-object().right()));

    // Turns away from a wall on the right, and the other way if the right is free. A corner veers
    // twice, so at double rate, and stops the agent from steering the rotation back meanwhile.
    const float away = right ? -veerAngle : veerAngle;
    if (ahead) veer(away);
    if (cornered) veer(away);
    agent->updateRotation = !cornered;
}

void creeper::veer(float degrees) {
    // At 0.02 s a frame, 50 degrees gives 50 * 0.04 = 2 degrees. The clamp keeps a long frame from
    // turning further than `degrees`.
    object().setLocalEuler(object().localEuler() + axis::up * degrees * clamp01(2 * deltaTime()));
}

}  // namespace game
