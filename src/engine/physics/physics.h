#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

class PhysicsWorld;

inline constexpr Vec3 gravity{0, -9.81f, 0};

/// Where a ray met a collider. Its pointers are good until the end of the frame.
struct RayHit {
    Collider* collider = nullptr;  ///< Never null in a hit that a query returns.
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The collider's body, or null.
    Rigidbody* body() const { return collider->body(); }
    /// The object that owns the hit: the body's if there is one, else the collider's.
    Object& object() const { return collider->owner(); }
};

/// Questions about the colliders, as they stand at this moment, and rules for which ones meet.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();

    /// The nearest hit. Rays ignore triggers and any collider that they start inside.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float range = unlimited,
                                  LayerMask mask = LayerMask::all());
    /// The nearest hit on scenery: colliders that have no body, no `Mover`, and have never moved.
    std::optional<RayHit> raycastScenery(Vec3 origin, Vec3 direction, float range = unlimited);

    /// Every collider that reaches into the sphere, triggers too, nearest centre first.
    std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius,
                                             LayerMask mask = LayerMask::all());

    /// The corners of the scenery's triangles in `bounds`, three by three. Round colliders count as
    /// the boxes around them.
    std::vector<Vec3> sceneryTriangles(const Bounds& bounds, LayerMask mask = LayerMask::all());

    /// The two pass through each other unreported, for as long as both exist.
    void ignoreCollision(Collider& a, Collider& b);
    /// All layers collide until told otherwise. Set this before the colliders meet.
    void setLayersCollide(Layer a, Layer b, bool collide);

    /// The simulation itself, for the physics module.
    PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

Physics& physics();

}  // namespace engine
