/*
 * Answers queries about colliders and drives the simulation from the engine's phases. Each query
 * first lets the world catch up with the scene, then gathers candidates and filters them by
 * trigger, layer or scenery. Rules on which colliders meet are kept by the world.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/queries.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr float longestRay = 5000;  ///< Metres: past any level, and short enough to stay exact.

std::optional<RayHit> nearestSolid(PhysicsWorld& world, Vec3 origin, Vec3 direction, float range,
                                   const ColliderFilter& accepts) {
    world.catchUp();
    return castRay(
        world, origin, normalized(direction) * std::clamp(range, 0.0f, longestRay),
        [&](const ColliderProxy& found) { return !found.isTrigger() && accepts(found); });
}

void appendMesh(std::vector<Vec3>& corners, const Mesh& mesh, const Pose& pose) {
    for (std::uint32_t index : mesh.indices) {
        corners.push_back(pose.toWorld(mesh.vertices[index].position));
    }
}

// Adds 36 corners, two triangles for each of six faces, of a box from -1 to 1 that `pose` scales.
// `u` changes sign with `side`, so that u × v equals `out` on both faces of an axis and every
// triangle winds the same way seen from outside.
void appendBox(std::vector<Vec3>& corners, const Pose& pose) {
    for (int along = 0; along < 3; ++along) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 out, u, v;
            out[along] = side;
            u[(along + 1) % 3] = side;
            v[(along + 2) % 3] = 1;
            for (Vec3 corner : {-u - v, u - v, u + v, -u - v, u + v, v - u}) {
                corners.push_back(pose.toWorld(out + corner));
            }
        }
    }
}

}  // namespace

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {
    Engine& engine = Engine::current();
    engine.on(Phase::input, [this] { world_->showBodies(1); });
    engine.on(Phase::physics, [this] { world_->step(); });
    engine.on(Phase::bodies, [this] {
        world_->sweepMoves();
        // A quarter of a step after `stepTime` gives 0.25. The clamp holds a late frame at 1, the
        // value that the input phase passes.
        world_->showBodies(clamp01((now() - gameTime().stepTime()) / GameTime::stepLength));
    });
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float range, LayerMask mask) {
    return nearestSolid(*world_, origin, direction, range, [mask](const ColliderProxy& found) {
        return mask.contains(found.object().layer());
    });
}

std::optional<RayHit> Physics::raycastScenery(Vec3 origin, Vec3 direction, float range) {
    return nearestSolid(*world_, origin, direction, range, &ColliderProxy::isScenery);
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 centre, float radius, LayerMask mask) {
    world_->catchUp();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBullet(centre, {}));

    std::vector<ColliderProxy*> found = collidersAround(*world_, probe);
    // The candidates are only near the probe; `penetration` decides whether they really reach into
    // it.
    std::erase_if(found, [&](ColliderProxy* near) {
        return !mask.contains(near->object().layer()) || !penetration(*world_, probe, *near);
    });
    // Distance is measured to each collider's placement, not its surface, so a large box that
    // holds the point can come after a small one with a closer centre. Ties keep the order in
    // which they were found.
    std::ranges::stable_sort(found, {}, [&](const ColliderProxy* near) {
        return distance(fromBullet(near->placement().getOrigin()), centre);
    });
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const ColliderProxy* near : found) colliders.emplace_back(near->collider());
    return colliders;
}

std::vector<Vec3> Physics::sceneryTriangles(const Bounds& bounds, LayerMask mask) {
    world_->catchUp();
    std::vector<Vec3> corners;
    for (const auto* near : collidersIn(*world_, toBullet(bounds.min), toBullet(bounds.max))) {
        if (near->isTrigger() || !near->isScenery()) continue;
        if (!mask.contains(near->object().layer())) continue;
        const ColliderShape& form = near->form();
        // One pose serves both cases: `halfSize` is a mesh's scale, and for the rest it stretches
        // the box from -1 to 1, so a half size of 2 puts corners at -2 and 2.
        const Pose pose{fromBullet(near->placement().getOrigin()), near->object().rotation(),
                        form.halfSize};
        form.mesh ? appendMesh(corners, *form.mesh, pose) : appendBox(corners, pose);
    }
    return corners;
}

void Physics::ignoreCollision(Collider& a, Collider& b) {
    // The rule is stored before a body is dropped, so that it already holds when pairs are made
    // anew.
    world_->rules().ignore(a, b);
    // They may already be paired; a body that rejoins the simulation is paired anew.
    for (const Collider* collider : {&a, &b}) {
        BodyProxy* body = collider->proxy() ? collider->proxy()->body() : nullptr;
        if (!body || !body->simulated()) continue;
        body->dropShape();
        // Renewing one body is enough, as the pair includes it.
        return;
    }
}

void Physics::setLayersCollide(Layer a, Layer b, bool collide) {
    world_->rules().setLayersCollide(a, b, collide);
}

Physics& physics() {
    return shared<Physics>();
}

}  // namespace engine
