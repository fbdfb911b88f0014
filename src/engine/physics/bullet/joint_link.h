#pragma once

#include <memory>

class btTypedConstraint;

namespace engine {

class BodyProxy;
class Joint;
class PhysicsWorld;

/// The constraint by which a `Joint` holds its dynamic body, in the world for as long as it lives.
class JointLink {
public:
    /// Null while the joint has no body to hang from.
    static std::unique_ptr<JointLink> make(PhysicsWorld& world, BodyProxy& limb,
                                           const Joint& joint);
    static BodyProxy& ownerOf(btTypedConstraint& constraint);

    JointLink(PhysicsWorld& world, std::unique_ptr<btTypedConstraint> constraint);
    ~JointLink();

private:
    PhysicsWorld& world_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine
