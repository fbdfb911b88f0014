/*
 * Keeps an object's rigid body and its Bullet counterpart in step. Moves made by the game come in
 * through catchUp, which also builds the btRigidBody of a dynamic body that has none. Around a
 * step, beforeStep hands over settings, velocities and forces, and afterStep takes back the pose;
 * show then puts the object between the last two poses. The shape is not edited in place:
 * dropShape throws the Bullet body away, and a later catchUp builds another. Both step methods use
 * simulated_ unchecked, so the body must have caught up first.
 */
#include "engine/physics/bullet/body_proxy.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/joint_link.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/queries.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"

namespace engine {
namespace {

constexpr float lightest = 1e-4f;
constexpr float restingSpeed = 0.15f;  ///< Below this and `restingSpin` for 2 s, a body sleeps.
constexpr float restingSpin = 0.5f;
/// Inertia per kilogram below which a chain of limbs would jitter.
constexpr float leastLimbInertia = 0.03f;
/// The swept ball is thinner than the body, so that the solver finds the contact that stopped it.
constexpr float sweptShare = 0.8f;

Vec3 halfSizeOf(const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    return fromBullet(high - low) / 2.0f;
}

float thicknessOf(const ColliderProxy& collider) {
    const Vec3 half = halfSizeOf(collider.shape());
    return std::min({half.x, half.y, half.z});
}

// Weights each solid by the box around it, not by its true volume: weights 1 and 3 at x = 0 and x
// = 4 balance at x = 3. With no solids the sum, and so the result, is zero.
Vec3 balancePoint(std::span<ColliderProxy* const> solids) {
    if (solids.size() == 1) return fromBullet(solids[0]->offset().getOrigin());
    Vec3 sum;
    float volume = 0;
    for (const ColliderProxy* solid : solids) {
        const Vec3 half = halfSizeOf(solid->shape());
        sum += fromBullet(solid->offset().getOrigin()) * (half.x * half.y * half.z);
        volume += half.x * half.y * half.z;
    }
    return volume > 0 ? sum / volume : sum;
}

/// Bullet's damping is the share lost in a second.
float dampingFor(float drag) {
    // Bullet keeps (1 - damping) to the power of the step's seconds, so speed falls by exp(-drag *
    // seconds). A drag of 1 gives 0.632, and 0 gives no damping.
    return 1 - std::exp(-drag);
}

}  // namespace

BodyProxy::BodyProxy(PhysicsWorld& world, Rigidbody& body)
    : Proxy(world, body.object(), Kind::body), body_(body), joint_(object().get<Joint>()) {
    pose_ = previous_ = shown_ = object().worldPose();
    for (const Collider* collider : object().getAllInChildren<Collider>()) {
        if (collider->proxy()) collider->proxy()->leaveBody();
    }
}

BodyProxy::~BodyProxy() {
    dropShape();
    while (!colliders_.empty()) colliders_.back()->leaveBody();
    if (awaitsSweep_) std::erase(world_.movedBodies(), this);
}

btTransform BodyProxy::placement() const {
    return toBullet(pose_.position, pose_.rotation);
}

void BodyProxy::add(ColliderProxy& collider) {
    // A dormant body has not followed its object, so sweptTo_ may be far behind. The next
    // sweepMove must start afresh and not sweep from there.
    if (isDormant()) placed_ = false;
    colliders_.push_back(&collider);
    markStale();
    thickness_ = 0;
}

void BodyProxy::remove(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    thickness_ = 0;
}

void BodyProxy::dropShape() {
    markStale();
    if (!simulated_) return;
    // Dropping a link takes its constraint off both bodies, so the count falls each round. The
    // links of other bodies' joints to this one go too.
    while (simulated_->getNumConstraintRefs() > 0) {
        JointLink::ownerOf(*simulated_->getConstraintRef(0)).dropLink();
    }
    world_.removeBody(*this);
    simulated_.reset();
    compound_.reset();
    solids_.clear();
    thickness_ = 0;
}

// A new link alone would not do, since the least inertia in applySettings depends on having a
// joint, and that is not among the settings it compares.
void BodyProxy::setJoint(Joint* joint) {
    dropShape();
    joint_ = joint;
}

void BodyProxy::dropLink() {
    link_.reset();
}

void BodyProxy::catchUp() {
    if (isDormant()) return;  // While we leave its pose unread, we hear of no further moves.
    followTransform();
    if (isDynamic() && !simulated_) joinSimulation();
}

// Compares with shown_, since show may have left the object short of pose_. With pose_ at x = 2
// and the object shown at 1.5, a game that only turns it leaves x at 2. previous_ follows too, or
// show would glide from the old place.
void BodyProxy::followTransform() {
    const Pose& seen = object().worldPose();
    const bool moved = seen.position != shown_.position;
    const bool turned = seen.rotation != shown_.rotation;
    shown_ = seen;
    if (moved) pose_.position = previous_.position = seen.position;
    if (turned) pose_.rotation = previous_.rotation = seen.rotation;
    if ((moved || turned) && simulated_) placeSimulated();
    if ((moved || !placed_) && !std::exchange(awaitsSweep_, true)) {
        world_.movedBodies().push_back(this);
    }
}

void BodyProxy::joinSimulation() {
    btCollisionShape* shape = assembleShape();
    simulated_ = std::make_unique<btRigidBody>(1.0f, nullptr, shape);
    simulated_->setUserPointer(static_cast<Proxy*>(this));
    simulated_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated_->setSleepingThresholds(restingSpeed, restingSpin);
    if (!solids_.empty()) {
        simulated_->setFriction(solids_[0]->placed().getFriction());
        simulated_->setRestitution(solids_[0]->placed().getRestitution());
    }
    depth_ = 0;
    for (const Object* above = object().parent(); above; above = above->parent()) ++depth_;
    // Empty settings have mass 0, which never equals a wanted mass, so applySettings is sure to
    // write them to the new body.
    applied_ = {};
    applySettings();
    placeSimulated();
    body_.disturbed_ = true;
    world_.addBody(*this);
}

btCollisionShape* BodyProxy::assembleShape() {
    std::ranges::copy_if(colliders_, std::back_inserter(solids_),
                         [](const ColliderProxy* collider) { return !collider->isTrigger(); });
    centreOfMass_ = balancePoint(solids_);
    if (solids_.empty()) return &world_.speck();
    // A lone solid on the body's own object has the body's rotation, and its centre is the centre
    // of mass, so it needs no compound to shift or turn it.
    if (solids_.size() == 1 && &solids_[0]->object() == &object()) return &solids_[0]->shape();

    compound_ = std::make_unique<btCompoundShape>(false);
    for (const ColliderProxy* solid : solids_) {
        btTransform offset = solid->offset();
        offset.getOrigin() -= toBullet(centreOfMass_);
        compound_->addChildShape(offset, &solid->shape());
    }
    return compound_.get();
}

void BodyProxy::applySettings() {
    const Settings wanted{std::max(body_.mass, lightest), body_.drag, body_.angularDrag,
                          body_.useGravity, body_.freezeRotation};
    if (wanted == applied_) return;
    applied_ = wanted;

    btVector3 inertia(0, 0, 0);  // To Bullet, none means that nothing can turn it.
    if (!wanted.freezeRotation) {
        simulated_->getCollisionShape()->calculateLocalInertia(wanted.mass, inertia);
        if (joint_) inertia.setMax(toBullet(Vec3{leastLimbInertia * wanted.mass}));
    }
    simulated_->setMassProps(wanted.mass, inertia);
    simulated_->updateInertiaTensor();
    simulated_->setGravity(toBullet(wanted.useGravity ? gravity : Vec3{}));
    simulated_->setDamping(dampingFor(wanted.drag), dampingFor(wanted.angularDrag));
    body_.disturbed_ = true;
}

void BodyProxy::placeSimulated() {
    // A centre at (0, 1, 0) on an object given a quarter turn about z lies at (-1, 0, 0) from it.
    // afterStep undoes this sum.
    const Vec3 centre = pose_.position + pose_.rotation * centreOfMass_;
    simulated_->setCenterOfMassTransform(toBullet(centre, pose_.rotation));
    simulated_->activate();
    if (simulated_->getBroadphaseHandle()) world_.dynamics().updateSingleAabb(simulated_.get());
}

void BodyProxy::sweepMove() {
    awaitsSweep_ = false;
    const bool due = std::exchange(placed_, true) && body_.swept &&
                     (isDynamic() || object().get<ContactListener>());
    if (const Vec3 excess = due ? overshoot(sweptTo_) : Vec3{}; excess != Vec3{}) {
        // Only the object moves back here; followTransform finds it away from shown_ and corrects
        // pose_. With sweptTo_ at the new place, the way back is not swept.
        object().setPosition(pose_.position - excess);
        sweptTo_ = object().position();
        return;
    }
    sweptTo_ = pose_.position;
}

// With 5 m of motion and a hit after 3 m it returns the last 2 m, which the caller takes off.
// Turning on the way is ignored.
Vec3 BodyProxy::overshoot(Vec3 from) {
    if (colliders_.empty()) return {};
    ColliderProxy& probe = solids_.empty() ? *colliders_[0] : *solids_[0];
    if (thickness_ == 0) thickness_ = thicknessOf(probe);
    const Vec3 motion = pose_.position - from;
    // Over a short way the step itself finds the contact, for all but a kinematic solid.
    const float harmless = isDynamic() || probe.isTrigger() ? thickness_ : 0;
    if (dot(motion, motion) <= harmless * harmless) return {};

    const Pose& probePose = probe.object().worldPose();
    // The scene has the object at shown_, so the lever must be measured from there and not from
    // pose_.
    const Vec3 lever = probePose.toWorld(probe.collider().centre()) - shown_.position;
    const std::optional<RayHit> hit =
        sweepBall(world_, from + lever, motion, thickness_ * sweptShare, [&](const auto& other) {
            return !other.isTrigger() && world_.rules().allow(probe, other);
        });
    if (!hit) return {};
    world_.contacts().touch(probe, *hit->collider->proxy(), hit->point, hit->normal);
    return motion - normalized(motion) * hit->distance;
}

void BodyProxy::beforeStep() {
    applySettings();
    if (joint_ && !link_) link_ = JointLink::make(world_, *this, *joint_);
    // An undisturbed body is left alone, since activate at every step would keep it from falling
    // asleep.
    if (!std::exchange(body_.disturbed_, false)) return;

    const Vec3 force = std::exchange(body_.force_, {});
    const Vec3 torque = std::exchange(body_.torque_, {});
    const Vec3 twist = fromBullet(simulated_->getInvInertiaTensorWorld() * toBullet(torque));
    const Vec3 spin = body_.angularVelocity_ + twist * GameTime::stepLength;
    body_.velocity_ += force * (GameTime::stepLength / applied_.mass);
    simulated_->setLinearVelocity(toBullet(body_.velocity_));
    simulated_->setAngularVelocity(
        toBullet(clampLength(spin, applied_.freezeRotation ? 0 : Rigidbody::fastestSpin)));
    simulated_->activate();
}

void BodyProxy::afterStep() {
    previous_ = pose_;
    body_.velocity_ = fromBullet(simulated_->getLinearVelocity());
    body_.angularVelocity_ =
        clampLength(fromBullet(simulated_->getAngularVelocity()), Rigidbody::fastestSpin);
    // A sleeping body has not moved, and previous_ already equals pose_, so show holds it still.
    if (!simulated_->isActive()) return;
    simulated_->setAngularVelocity(toBullet(body_.angularVelocity_));

    const btTransform& centre = simulated_->getCenterOfMassTransform();
    if (!applied_.freezeRotation) pose_.rotation = fromBullet(centre.getRotation());
    pose_.position = fromBullet(centre.getOrigin()) - pose_.rotation * centreOfMass_;
    if (const Vec3 excess = overshoot(previous_.position); excess != Vec3{}) {
        pose_.position -= excess;
        placeSimulated();
    }
    sweptTo_ = pose_.position;
}

void BodyProxy::show(float share) {
    const bool between = share < 1;
    const Vec3 position =
        between ? lerp(previous_.position, pose_.position, share) : pose_.position;
    const Quat rotation = between && previous_.rotation != pose_.rotation
                              ? lerp(previous_.rotation, pose_.rotation, share)
                              : pose_.rotation;
    const Pose& seen = object().worldPose();
    if (seen.position != position) object().setPosition(position);
    if (seen.rotation != rotation) object().setRotation(rotation);
    // Read back and not copied from above, since setting a world pose may round it, and
    // followTransform would take the difference for a move by the game.
    shown_ = object().worldPose();
}

}  // namespace engine
