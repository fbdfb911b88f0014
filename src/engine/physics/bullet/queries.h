#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"

class btCollisionObject;
class btVector3;

// These see the world as it stood when it last caught up.
namespace engine {

using ColliderFilter = std::function<bool(const ColliderProxy&)>;

/// How deep one shape reaches into another.
struct Penetration {
    Vec3 point;   ///< On the other.
    Vec3 normal;  ///< The way out.
    float depth = 0;
};

/// The colliders that may reach into a box, oldest first.
std::vector<ColliderProxy*> collidersIn(PhysicsWorld& world, const btVector3& low,
                                        const btVector3& high);
std::vector<ColliderProxy*> collidersAround(PhysicsWorld& world, const btCollisionObject& probe);

/// The deepest place at which `probe` reaches into `other`, if it does.
std::optional<Penetration> penetration(PhysicsWorld& world, btCollisionObject& probe,
                                       ColliderProxy& other);

/// The first surface on the way from `start`, of a collider that `start` is not inside.
std::optional<RayHit> castRay(PhysicsWorld& world, Vec3 start, Vec3 motion,
                              const ColliderFilter& accepts);
/// The same for a ball. The hit's distance is how far the ball can go.
std::optional<RayHit> sweepBall(PhysicsWorld& world, Vec3 start, Vec3 motion, float radius,
                                const ColliderFilter& accepts);

}  // namespace engine
