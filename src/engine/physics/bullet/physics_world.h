#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/bullet/collision_rules.h"
#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/bullet/shape_maker.h"

namespace engine {

class BodyProxy;

/// Bullet's world, kept in line with the scene.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// Brings in every change that the scene has made. Each query begins with this.
    void catchUp();
    /// The same, and then sweeps the bodies that were moved through their transforms.
    void sweepMoves();
    void step();
    /// Puts each dynamic body's object at that share of the way through the last step.
    void showBodies(float share);

    /// A collider that is not part of a dynamic body is known to the broad phase alone, because
    /// Bullet's world walks all of its own objects several times a step.
    void addSolo(btCollisionObject& solo, bool solid);
    void moveSolo(btCollisionObject& solo);
    void removeSolo(btCollisionObject& solo);
    void addBody(BodyProxy& body);
    void removeBody(BodyProxy& body);

    btDiscreteDynamicsWorld& dynamics() { return dynamics_; }
    btBroadphaseInterface& broadPhase() { return broadPhase_; }
    CollisionRules& rules() { return rules_; }
    ContactTracker& contacts() { return contacts_; }
    ShapeMaker& shapes() { return shapes_; }
    std::vector<ColliderProxy*>& triggers() { return triggers_; }
    /// Those that wait for `sweepMoves`.
    std::vector<BodyProxy*>& movedBodies() { return movedBodies_; }
    /// Gives a body without solids its inertia, and meets nothing.
    btCollisionShape& speck() { return speck_; }
    /// Holds the joints that hang from kinematic bodies.
    btRigidBody& anchor() { return anchor_; }
    std::uint64_t stepCount() const { return stepCount_; }

private:
    friend class Proxy;

    std::vector<Proxy*>& staleList(Proxy::Kind kind) { return stale_[static_cast<int>(kind)]; }
    void wakeBodiesAround(const btCollisionObject& object);
    void noteCollisions();
    void noteTriggerOverlaps();
    /// Builds the still colliders' tree anew once a quarter of it has come since it last was.
    void balanceStill();

    CollisionRules rules_;
    ContactTracker contacts_;
    ShapeMaker shapes_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadPhase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadPhase_, &solver_, &configuration_};
    btSphereShape speck_{0.5f};
    btRigidBody anchor_{0, nullptr, &speck_};

    std::array<std::vector<Proxy*>, 2> stale_;  ///< Colliders, then bodies; null where one ended.
    std::vector<BodyProxy*> bodies_;            ///< The dynamic ones, parents before children.
    std::vector<BodyProxy*> movedBodies_;
    std::vector<ColliderProxy*> triggers_;
    std::vector<btCollisionObject*> pushing_;  ///< The solos that moved since the last step.
    std::uint64_t nextSerial_ = 0;
    std::uint64_t stepCount_ = 0;
    int balancedSize_ = 0;  ///< The still colliders' tree's size when it was last built whole.
};

}  // namespace engine
