/*
 * Ties two Bullet bodies together for as long as a JointLink lives: the constructor adds the
 * constraint to the world and the destructor removes it. The constraint carries its limb's
 * BodyProxy, so that from either body the link's owner can be found through ownerOf.
 */
#include "engine/physics/bullet/joint_link.h"

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/joint.h"

namespace engine {
namespace {

constexpr int solverIterations = 24;  ///< A chain of limbs needs more than a heap of crates.

std::unique_ptr<btTypedConstraint> constrain(btRigidBody& holder, btRigidBody& limb,
                                             const Joint& joint) {
    const JointLimits& limits = joint.limits;
    const bool isHinge = limits.kind == JointLimits::Kind::hinge;
    // Bullet's hinges turn about their frames' z, and its cones open along x.
    const Quat frame = rotationBetween(isHinge ? axis::forward : axis::right, limits.direction);
    const auto frameIn = [&](const btRigidBody& body, Quat rotation) {
        return body.getWorldTransform().inverseTimes(toBullet(joint.position(), rotation * frame));
    };
    // The holder's frame uses the rest rotation and the limb's the present one, so the limits
    // count from rest: a limb linked when bent by 30 degrees starts at 30, not 0.
    const btTransform atRest = frameIn(holder, joint.restRotation());
    const btTransform inLimb = frameIn(limb, joint.rotation());

    if (isHinge) {
        auto hinge = std::make_unique<btHingeConstraint>(holder, limb, atRest, inLimb, true);
        hinge->setLimit(toRadians(limits.low), toRadians(limits.high));
        return hinge;
    }
    auto cone = std::make_unique<btConeTwistConstraint>(holder, limb, atRest, inLimb);
    cone->setLimit(toRadians(limits.swing), toRadians(limits.swing), toRadians(limits.twist));
    return cone;
}

}  // namespace

std::unique_ptr<JointLink> JointLink::make(PhysicsWorld& world, BodyProxy& limb,
                                           const Joint& joint) {
    const Rigidbody* connected = joint.connectedBody();
    // On null the limb stays free, and beforeStep tries again next time.
    if (!joint.running() || !connected || !connected->proxy()) return nullptr;
    btRigidBody* holder = connected->proxy()->simulated();
    // A kinematic holder has no Bullet body, so the limb hangs from the anchor, at the joint's
    // place at this moment.
    auto constraint = constrain(holder ? *holder : world.anchor(), *limb.simulated(), joint);
    constraint->setUserConstraintPtr(&limb);
    constraint->setOverrideNumSolverIterations(solverIterations);
    return std::make_unique<JointLink>(world, std::move(constraint));
}

BodyProxy& JointLink::ownerOf(btTypedConstraint& constraint) {
    return *static_cast<BodyProxy*>(constraint.getUserConstraintPtr());
}

JointLink::JointLink(PhysicsWorld& world, std::unique_ptr<btTypedConstraint> constraint)
    : world_(world), constraint_(std::move(constraint)) {
    // True stops the two from colliding, and also lists the constraint with both bodies, which is
    // the list that dropShape empties.
    world_.dynamics().addConstraint(constraint_.get(), true);
}

JointLink::~JointLink() {
    world_.dynamics().removeConstraint(constraint_.get());
}

}  // namespace engine
