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
    agent_ = object().require<NavAgent>();
    animator_ = object().require<Animator>();
    player_ = scene().findByTag(tag::player);
    timer_ = wanderTimer;
    startposition_ = position();
    oldhitpoints_ = hitpoints;
}

void creeper::Damage(float damage) {
    auto& voice = object().require<AudioSource>();
    if (!voice.isPlaying() && hitpoints >= 0) playAnotherTake(voice, hurtSounds);
    hitpoints -= damage;
}

void creeper::Attack() {
    if (player_) player_->sendUpwards("Damage", blowDamage);
}

Vec3 creeper::RandomNavSphere(Vec3 origin, float dist) {
    return sampleNavPosition(origin + chance().insideUnitSphere() * dist, dist).value_or(origin);
}

void creeper::onFrame() {
    animator_->setFloat("speed", length(agent_->velocity()) / walkspeed);
    animator_->setBool("gethit", std::exchange(oldhitpoints_, hitpoints) != hitpoints);
    if (hitpoints <= 0) return fallApart();

    if (player_) {
        const Vec3 toPlayer = player_->position() + axis::up * 0.5f - position();
        if (angleBetween(toPlayer, forward()) < viewangle && length(toPlayer) <= viewdistance) {
            return animator_->setBool("attack", chase(toPlayer));
        }
    }
    wander();
    animator_->setBool("attack", false);
}

void creeper::fallApart() {
    logFailures([this] { spawn(spawnobject, position(), rotation()); });
    for (const Ref<Collider>& collider : physics().overlapSphere(hitreactionVector_, 1)) {
        if (auto* body = collider->object().get<Rigidbody>()) {
            const Vec3 away = normalized(body->position() - hitreactionVector_);
            body->addForceAtPosition(away * burstForce, hitreactionVector_);
        }
    }
    destroyNow(object());
}

bool creeper::chase(Vec3 toPlayer) {
    if (length(toPlayer) <= attackdistance) {
        agent_->stop();
        return true;
    }
    agent_->speed = runspeed;
    agent_->resume();
    agent_->setDestination(player_->position());
    object().setRotation(slerp(rotation(), lookRotation(toPlayer), 3 * deltaTime()));
    return false;
}

void creeper::wander() {
    agent_->resume();
    agent_->speed = walkspeed;
    avoidWalls();
    timer_ += deltaTime();
    if (timer_ < wanderTimer) return;
    agent_->setDestination(RandomNavSphere(startposition_, wanderRadius));
    timer_ = 0;
}

void creeper::avoidWalls() {
    const auto feels = [this](Vec3 way) {
        return physics().raycast(position() + axis::up, way, walltreshold, mask).has_value();
    };
    const bool ahead = feels(forward());
    const bool right = feels(object().right());
    const bool cornered = ahead && (right || feels(-object().right()));

    const float away = right ? -veerAngle : veerAngle;
    if (ahead) veer(away);
    if (cornered) veer(away);
    agent_->updateRotation = !cornered;
}

void creeper::veer(float degrees) {
    object().setLocalEuler(object().localEuler() + axis::up * degrees * clamp01(2 * deltaTime()));
}

}  // namespace game
