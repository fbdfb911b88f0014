/*
 * Casts a ray through the widget's own place on the screen in every step, and colours the widget
 * by what the ray strikes first.
 */
#include "game/weapons/aim_alert.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

namespace game {

using namespace engine;

void AimAlert::onStep() {
    const Camera* main = Camera::main();
    if (!main) return;
    const Ray ray = (lookingCam ? *lookingCam : *main).screenRay(Vec2{position()});
    const auto hit =
        physics().raycast(ray.origin, ray.direction, Physics::unlimited, mask::playerShots);
    Object* struck = hit ? &hit->collider->object() : nullptr;
    // The root is tested as well, so a collider on an untagged limb still counts as its enemy.
    const bool onEnemy = struck && (struck->tag == tag::enemy || struck->root().tag == tag::enemy);
    aim->color = onEnemy ? Color{1, 0, 0, 1} : Color{};
}

}  // namespace game
