/*
 * On a collision the bolt leaves its impact effect, damages an enemy or else an obstacle, and
 * removes itself at once.
 */
#include "game/weapons/arsenal/pulse_bolt.h"

#include "game/weapons/hits.h"

namespace game {

using namespace engine;

void PulseBolt::onCollisionEnter(const Collision& collision) {
    spawn(impact, collision.point, rotationBetween(axis::up, collision.normal));
    Object& struck = collision.collider.object();
    if (!damageEnemy(struck, damage)) damageObstacle(struck, damage);
    destroyNow(object());
}

}  // namespace game
