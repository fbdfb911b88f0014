/*
 * Sets up the parts that projectile templates have in common: layer, ball collider, rigidbody and
 * tracer. The bullet body is the flying body with a tag, a fixed mass and an inactive start.
 */
#include "content/templates/projectile_parts.h"

#include "content/models/effects/effects.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/tags.h"

namespace content {

using namespace engine;

Rigidbody& addFlyingBody(Object& root, Layer layer, float radius) {
    root.setLayer(layer);
    root.add<SphereCollider>(radius);
    auto& body = root.add<Rigidbody>();
    body.useGravity = false;
    body.freezeRotation = true;
    return body;
}

Rigidbody& addBulletBody(Object& root, Layer layer, float radius) {
    root.setActive(false);
    root.tag = game::tag::bullet;
    Rigidbody& body = addFlyingBody(root, layer, radius);
    body.mass = 10;
    return body;
}

void addEnemyTracer(Object& root, float width) {
    TrailRenderer& tracer = effects::addTracer(root, palette::dangerOrange, width);
    // At the 55 m/s of an enemy bullet, 0.1 s leaves a streak about 5.5 m long.
    tracer.time = 0.1f;
    tracer.headSize = 1.3f * width;
}

}  // namespace content
