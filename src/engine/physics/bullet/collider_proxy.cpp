/*
 * Binds a collider to the nearest running body at or above its object, and keeps it in Bullet
 * either as a part of that body's shape or as an object of its own. catchUp looks for the body
 * again when the parents have changed, then takes one of the two ways; a trigger always stands
 * alone. For a part, solo_ is out of the broad phase and its transform goes stale, so it is to be
 * read through placed.
 */
#include "engine/physics/bullet/collider_proxy.h"

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/mover.h"

namespace engine {
namespace {

/// Equal but for the rounding that working out world poses brings.
bool alike(const btTransform& a, const btTransform& b) {
    // Squares are summed, so a shift of 0.5 mm gives 2.5e-7 and passes, while 2 mm gives 4e-6,
    // over the limit of 1e-6, and rebuilds the body's shape.
    constexpr float tolerance = 1e-3f;
    const btMatrix3x3 turn = a.getBasis() - b.getBasis();
    const float difference = a.getOrigin().distance2(b.getOrigin()) + turn[0].length2() +
                             turn[1].length2() + turn[2].length2();
    return difference < tolerance * tolerance;
}

/// A number that changes when the object, or one above it, changes parent. Never 0.
std::uint64_t lineageOf(const Object& object) {
    constexpr std::uint64_t prime = 1099511628211;
    std::uint64_t hash = 1;
    for (const Object* above = object.parent(); above; above = above->parent()) {
        hash = (hash + above->id().index) * prime;
    }
    // The top bit leaves 0 free for leaveBody, which sets it to force a new search.
    return hash | std::uint64_t{1} << 63;
}

BodyProxy* nearestBody(const Object& start) {
    for (const Object* object = &start; object; object = object->parent()) {
        const Rigidbody* body = object->get<Rigidbody>();
        if (body && body->proxy()) return body->proxy();
    }
    return nullptr;
}

}  // namespace

ColliderProxy::ColliderProxy(PhysicsWorld& world, Collider& collider)
    : Proxy(world, collider.object(), Kind::collider),
      collider_(collider),
      firstStep_(world.stepCount()),
      trigger_(collider.isTrigger()) {
    solo_.setUserPointer(static_cast<Proxy*>(this));
    solo_.setFriction(std::sqrt(collider.friction));  // Bullet multiplies the two sides'.
    solo_.setRestitution(collider.bounce);
    solo_.setActivationState(ISLAND_SLEEPING);
    if (trigger_) world_.triggers().push_back(this);
}

ColliderProxy::~ColliderProxy() {
    // The body holds a bare pointer to this collider, so it must let go before that dangles.
    joinBody(nullptr);
    leaveBroadPhase();
    if (trigger_) std::erase(world_.triggers(), this);
}

btTransform ColliderProxy::placement() const {
    return inBodyShape_ ? body_->placement() * offset_ : solo_.getWorldTransform();
}

btCollisionObject& ColliderProxy::placed() {
    if (inBodyShape_) solo_.setWorldTransform(placement());
    return solo_;
}

void ColliderProxy::leaveBody() {
    joinBody(nullptr);
    lineage_ = 0;
    markStale();
}

void ColliderProxy::catchUp() {
    const std::uint64_t lineage = lineageOf(object());
    if (std::exchange(lineage_, lineage) != lineage) {
        joinBody(nearestBody(object()));
        mobile_ = mobile_ || object().getInParents<Mover>();
    }
    const bool inBodyShape = body_ && body_->isDynamic() && !trigger_;
    const Pose& pose = object().worldPose();
    const btTransform placement = toBullet(pose.toWorld(collider_.centre()), pose.rotation);

    if (!inBodyShape) {
        // joinBody clears inBodyShape_ before it lets go of body_, so body_ is set here.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        if (inBodyShape_) body_->dropShape();
        inBodyShape_ = false;
        updateShape(false);
        standAlone(placement);
        return;
    }
    leaveBroadPhase();
    const Pose& bodyPose = body_->object().worldPose();
    const btTransform offset =
        toBullet(bodyPose.position, bodyPose.rotation).inverseTimes(placement);
    const ShapePtr inUse = shape_;  // By the body, until it is dropped.
    // updateShape stands first so that it runs every time. offset_ changes only with a rebuild, so
    // small shifts cannot add up unseen.
    if (updateShape(true) || !inBodyShape_ || !alike(offset, offset_)) {
        body_->dropShape();
        offset_ = offset;
        inBodyShape_ = true;
    }
}

bool ColliderProxy::updateShape(bool convex) {
    ColliderShape form = collider_.shapeAt(object().worldPose().scale);
    // Convexity counts only for a mesh; other forms serve both uses as they are.
    if (shape_ && form == form_ && (!form.mesh || shape_->isConvex() == convex)) return false;
    leaveBroadPhase();
    form_ = std::move(form);
    shape_ = world_.shapes().make(form_, convex);
    solo_.setCollisionShape(shape_.get());
    return true;
}

void ColliderProxy::joinBody(BodyProxy* body) {
    if (body == body_) return;
    if (inBodyShape_) {
        // Stores the place in solo_ while body_ and offset_ still give it, since placement reads
        // solo_ once the flag is cleared.
        placed();
        body_->dropShape();
        inBodyShape_ = false;
    }
    leaveBroadPhase();  // Its pairs were chosen for the old body.
    if (body_) body_->remove(*this);
    body_ = body;
    if (body_) body_->add(*this);
}

void ColliderProxy::standAlone(const btTransform& placement) {
    const bool standing = solo_.getBroadphaseHandle() != nullptr;
    if (standing && placement == solo_.getWorldTransform()) return;
    solo_.setWorldTransform(placement);
    if (!standing) return world_.addSolo(solo_, !trigger_);
    // A move before any step has passed still counts as placing, so the collider remains scenery
    // unless it has a body or a Mover.
    mobile_ = mobile_ || world_.stepCount() != firstStep_;
    world_.moveSolo(solo_);
}

void ColliderProxy::leaveBroadPhase() {
    if (solo_.getBroadphaseHandle()) world_.removeSolo(solo_);
}

}  // namespace engine
