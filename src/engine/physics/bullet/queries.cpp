/*
 * Answers overlap, ray and ball queries in two stages: the broad phase gathers candidates by their
 * bounding boxes, and a narrow test then measures them one at a time. Candidates are sorted by
 * serial, and a later one replaces the best hit only if it is strictly nearer, so a tie goes to
 * the oldest collider whatever the order in which the broad phase found them. Rays and balls share
 * one path, on which a radius of zero means a ray.
 */
#include "engine/physics/bullet/queries.h"

#include <algorithm>

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"

namespace engine {
namespace {

/// Gathers the colliders behind the broad phase's entries, from a box or along a ray.
struct Gatherer final : btBroadphaseRayCallback {
    std::vector<ColliderProxy*> found;

    bool process(const btBroadphaseProxy* entry) override {
        const auto parts =
            Proxy::of(*static_cast<const btCollisionObject*>(entry->m_clientObject)).parts();
        // One entry may stand for several colliders, so parts that lie outside the box or off the
        // ray are gathered too.
        found.insert(found.end(), parts.begin(), parts.end());
        return true;
    }
    std::vector<ColliderProxy*> oldestFirst() {
        std::ranges::sort(found, {}, &ColliderProxy::serial);
        return std::move(found);
    }
};

std::vector<ColliderProxy*> collidersAlong(PhysicsWorld& world, Vec3 start, Vec3 motion,
                                           float radius) {
    Gatherer gatherer;
    const Vec3 direction = normalized(motion);
    for (int i = 0; i < 3; ++i) {
        // An axis without motion gets a huge but finite inverse, because infinity times a distance
        // of zero would be NaN. A motion of (0, -2, 0) gives an inverse of -1 and a sign of 1 on
        // y, and a limit of 2.
        gatherer.m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        gatherer.m_signs[i] = direction[i] < 0;
    }
    gatherer.m_lambda_max = length(motion);
    const btVector3 reach = toBullet(Vec3{radius});
    // The ray follows the ball's centre, so the boxes are widened by the radius to find what only
    // its side would touch.
    world.broadPhase().rayTest(toBullet(start), toBullet(start + motion), gatherer, -reach, reach);
    return gatherer.oldestFirst();
}

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::optional<Penetration> deepest;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        // Bullet's distance is negative in an overlap: -0.02 is a depth of 0.02. Points that
        // merely touch or are still apart have no positive depth and never count.
        if (depth <= (deepest ? deepest->depth : 0)) return 0;
        const bool probeFirst = first->getCollisionObject() == probe;
        // Bullet's normal points from B to A. That is the probe's way out when the probe is A;
        // when it is B, the normal is flipped and the other's point is the one on A.
        deepest = {fromBullet(probeFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA),
                   fromBullet(point.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f), depth};
        return 0;
    }
};

/// Where a way crosses a surface.
struct Crossing {
    float share;
    Vec3 normal;
};

/// Bullet's general ray test only approaches a face, which shows on a wall or a floor.
std::optional<Crossing> crossBox(const ColliderProxy& box, Vec3 start, Vec3 motion) {
    const btTransform placement = box.placement();
    const btVector3 half = toBullet(box.form().halfSize);
    btScalar share = 1;
    btVector3 normal;
    // In the box's own frame its sides lie along the axes. `share` goes in as the farthest
    // fraction allowed and comes out as that of the entry: from 3 above the centre of a box of
    // half size 1, a motion of 4 down enters at 0.5.
    const bool hit =
        btRayAabb(placement.invXform(toBullet(start)), placement.invXform(toBullet(start + motion)),
                  -half, half, share, normal);
    if (!hit || normal.isZero()) return std::nullopt;  // From inside, it enters by no face.
    const Vec3 outward = fromBullet(placement.getBasis() * normal);
    // The normal is made to face the start, against the motion.
    return Crossing{share, dot(outward, motion) > 0 ? -outward : outward};
}

std::optional<Crossing> crossSurface(ColliderProxy& collider, Vec3 start, Vec3 motion) {
    if (collider.form().kind == ColliderShape::Kind::box) return crossBox(collider, start, motion);
    const btTransform from = toBullet(start, {}), to = toBullet(start + motion, {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &collider.placed(), &collider.shape(),
                                    collider.placement(), result);
    // A hit at fraction zero means that the way begins at or inside the surface, which does not
    // count, just as for a box.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    return Crossing{result.m_closestHitFraction, normalized(fromBullet(result.m_hitNormalWorld))};
}

std::optional<RayHit> rayAgainst(ColliderProxy& collider, Vec3 start, Vec3 motion) {
    const std::optional<Crossing> crossing = crossSurface(collider, start, motion);
    if (!crossing) return std::nullopt;
    return RayHit{&collider.collider(), start + motion * crossing->share, crossing->normal,
                  length(motion) * crossing->share};
}

std::optional<RayHit> ballAgainst(ColliderProxy& collider, Vec3 start, Vec3 motion, float radius) {
    const btSphereShape ball(radius);
    const btTransform from = toBullet(start, {}), to = toBullet(start + motion, {});
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &collider.placed(), &collider.shape(),
                                        collider.placement(), result, 0);
    // Only a surface that faces the motion stops the ball, so it can leave one that it already
    // touches.
    if (result.hasHit() && dot(fromBullet(result.m_hitNormalWorld), motion) < 0) {
        return RayHit{&collider.collider(), fromBullet(result.m_hitPointWorld),
                      fromBullet(result.m_hitNormalWorld),
                      length(motion) * result.m_closestHitFraction};
    }
    // The sweep can give up on a ball that already touches; its centre must still not get through.
    std::optional<RayHit> hit = rayAgainst(collider, start, motion);
    // The ray measures from the centre, so the radius comes off: a surface 0.3 away stops a ball
    // of radius 0.5 at 0, not at -0.2.
    if (hit) hit->distance = std::max(hit->distance - radius, 0.0f);
    return hit;
}

std::optional<RayHit> firstHit(PhysicsWorld& world, Vec3 start, Vec3 motion, float radius,
                               const ColliderFilter& accepts) {
    std::optional<RayHit> first;
    // Without a direction there is nothing to cast along, so this finds nothing even where the
    // start is inside a collider.
    if (normalized(motion) == Vec3{}) return first;
    for (ColliderProxy* collider : collidersAlong(world, start, motion, radius)) {
        if (!accepts(*collider)) continue;
        const std::optional<RayHit> hit = radius > 0 ? ballAgainst(*collider, start, motion, radius)
                                                     : rayAgainst(*collider, start, motion);
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    }
    return first;
}

}  // namespace

std::vector<ColliderProxy*> collidersIn(PhysicsWorld& world, const btVector3& low,
                                        const btVector3& high) {
    Gatherer gatherer;
    world.broadPhase().aabbTest(low, high, gatherer);
    return gatherer.oldestFirst();
}

// Only the probe's shape and transform are used, so it needs no broad-phase entry of its own. One
// that has an entry can find itself.
std::vector<ColliderProxy*> collidersAround(PhysicsWorld& world, const btCollisionObject& probe) {
    btVector3 low, high;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
    return collidersIn(world, low, high);
}

std::optional<Penetration> penetration(PhysicsWorld& world, btCollisionObject& probe,
                                       ColliderProxy& other) {
    DeepestContact contact;
    contact.probe = &probe;
    // This tests the one pair whatever the collision rules say; a caller that minds them asks them
    // itself.
    world.dynamics().contactPairTest(&probe, &other.placed(), contact);
    return contact.deepest;
}

std::optional<RayHit> castRay(PhysicsWorld& world, Vec3 start, Vec3 motion,
                              const ColliderFilter& accepts) {
    return firstHit(world, start, motion, 0, accepts);
}

std::optional<RayHit> sweepBall(PhysicsWorld& world, Vec3 start, Vec3 motion, float radius,
                                const ColliderFilter& accepts) {
    return firstHit(world, start, motion, radius, accepts);
}

}  // namespace engine
