#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet/proxy.h"
#include "engine/physics/rigidbody.h"

class btCompoundShape;

namespace engine {

class Joint;
class JointLink;

/// A running body. Bullet knows of it only while it is dynamic: a kinematic one is no more than
/// its colliders, standing by themselves.
class BodyProxy final : public Proxy {
public:
    BodyProxy(PhysicsWorld& world, Rigidbody& body);
    ~BodyProxy();

    Rigidbody& body() const { return body_; }
    bool isDynamic() const { return !body_.isKinematic(); }
    /// Null unless it is dynamic and has caught up.
    btRigidBody* simulated() const { return simulated_.get(); }
    /// Where the simulation has its object.
    btTransform placement() const;
    /// The number of objects above its own, when it was last shaped.
    int depth() const { return depth_; }

    std::span<ColliderProxy* const> parts() const override { return solids_; }
    void add(ColliderProxy& collider);
    void remove(ColliderProxy& collider);
    /// Leaves the simulation, to join it anew with its colliders as they are when it catches up.
    void dropShape();

    void setJoint(Joint* joint);
    /// Lets go of its joint's hold, to take it anew before the next step.
    void dropLink();

    /// Stops at the first solid that its transform has carried it past since the last call.
    void sweepMove();
    /// Hands the game's settings, velocities and forces to Bullet.
    void beforeStep();
    /// Takes the result, and stops at the first solid that the step carried it past.
    void afterStep();
    /// Puts its object at that share of the way through the last step.
    void show(float share);

private:
    struct Settings {
        float mass = 0, drag = 0, angularDrag = 0;
        bool useGravity = false, freezeRotation = false;
        bool operator==(const Settings&) const = default;
    };

    /// Nothing can meet it, as with a living soldier's bones.
    bool isDormant() const { return !isDynamic() && colliders_.empty(); }
    void catchUp() override;
    void followTransform();
    void joinSimulation();
    btCollisionShape* assembleShape();
    void applySettings();
    void placeSimulated();
    /// How much of the way from `from` to `pose_` is cut off by a solid, whose contact it reports.
    Vec3 overshoot(Vec3 from);

    Rigidbody& body_;
    std::vector<ColliderProxy*> colliders_;
    std::vector<ColliderProxy*> solids_;  ///< Those in its shape, child by child.
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> simulated_;
    Ref<Joint> joint_;
    std::unique_ptr<JointLink> link_;
    Settings applied_;
    Vec3 centreOfMass_;    ///< From its object, in that object's axes.
    float thickness_ = 0;  ///< Half of its first collider's least width.
    int depth_ = 0;

    Pose pose_;      ///< Where it truly is.
    Pose previous_;  ///< Where it was before the last step.
    Pose shown_;     ///< Where its object was last seen or put.
    Vec3 sweptTo_;
    bool placed_ = false;  ///< False until the first `sweepMove`, which has nothing to sweep.
    bool awaitsSweep_ = false;
};

}  // namespace engine
