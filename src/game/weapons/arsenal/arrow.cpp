/*
 * Pushes itself forward until it hits something, passes its range or runs out its three seconds of
 * life. Each of these endings goes through endFlight, directly or by onDestroy, which is what
 * gives slowed time back.
 */
#include "game/weapons/arsenal/arrow.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "game/core/point_sounds.h"
#include "game/weapons/hits.h"

namespace game {

using namespace engine;

void arrow::slowTime() {
    if (gameTime().scale() > 0) gameTime().setScale(slowMotion);
}

void arrow::onCreate() {
    origin_ = position();
    destroy(object(), 3);
}

void arrow::onFrame() {
    if (!flying_ || deltaTime() == 0) return;
    object().require<Rigidbody>().addRelativeForce({0, 0, speed});
    if (distance(origin_, position()) > range) destroy(object());
}

void arrow::onCollisionEnter(const Collision& collision) {
    if (!flying_) return;
    endFlight();
    // Released before the arrow is attached to what it struck, or the camera would be carried
    // along with it.
    cam->setParent(nullptr);
    playSoundAt(hitSound, collision.point);

    Object& struck = collision.collider.object();
    if (Rigidbody* body = collision.collider.body()) {
        body->addForceAtPosition(forward() * 100.0f, collision.point);
    }
    object().require<Collider>().setEnabled(false);
    object().require<Rigidbody>().setEnabled(false);
    object().setParent(&struck);
    object().setPosition(collision.point);
    callAfter("DestroyCam", 1.5f, &arrow::DestroyCam);
    damageEnemy(struck, damage);
}

void arrow::endFlight() {
    // Acts once, and only on its own slow motion: a game paused at scale 0 stays paused.
    if (std::exchange(flying_, false) && gameTime().scale() == slowMotion) gameTime().setScale(1);
}

void arrow::DestroyCam() {
    destroy(*cam);
    destroy(object(), 0.1f);
}

void arrow::onDestroy() {
    endFlight();
    // Covers an arrow that is destroyed before DestroyCam has run, since the detached camera no
    // longer goes with it.
    if (cam) destroy(*cam);
}

}  // namespace game
