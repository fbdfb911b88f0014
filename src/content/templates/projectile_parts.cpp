#include "content/templates/projectile_parts.h"

#include "content/models/palette.h"
#include "engine/mesh/solids.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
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

void addBulletGlow(Object& root) {
    static const MeshPtr slug = ellipsoid({0.035f, 0.035f, 0.3f}, 4).painted(palette::lamp).mesh();
    root.add<MeshRenderer>(slug, Material{.shading = Shading::emissive});
}

}  // namespace content
