#pragma once

#include "engine/physics/bullet/proxy.h"
#include "engine/physics/bullet/shape_maker.h"

namespace engine {

class BodyProxy;

/// A running collider. The solids of a dynamic body are parts of that body's shape; every other
/// collider stands in the broad phase by itself, where no step looks at it unless a body is near.
class ColliderProxy final : public Proxy {
public:
    ColliderProxy(PhysicsWorld& world, Collider& collider);
    ~ColliderProxy();

    Collider& collider() const { return collider_; }
    BodyProxy* body() const { return body_; }
    bool isTrigger() const { return trigger_; }
    /// It has no body and no `Mover`, and has not moved since it was first placed.
    bool isScenery() const { return !body_ && !mobile_; }

    const ColliderShape& form() const { return form_; }
    btCollisionShape& shape() const { return *shape_; }
    /// Its centre and rotation in the world.
    btTransform placement() const;
    /// The same, as seen from its body's object; only for a part of a dynamic body.
    const btTransform& offset() const { return offset_; }
    /// A Bullet object with its shape, where it stands now.
    btCollisionObject& placed();

    std::span<ColliderProxy* const> parts() const override { return {&self_, 1}; }

    /// Leaves its body, and looks for one again when it catches up.
    void leaveBody();

private:
    void catchUp() override;
    bool updateShape(bool convex);
    void joinBody(BodyProxy* body);
    void standAlone(const btTransform& placement);
    void leaveBroadPhase();

    Collider& collider_;
    ColliderProxy* self_ = this;
    BodyProxy* body_ = nullptr;
    ColliderShape form_;
    ShapePtr shape_;
    btCollisionObject solo_;
    btTransform offset_ = btTransform::getIdentity();
    std::uint64_t lineage_ = 0;  ///< Of its object, when it last looked for its body.
    std::uint64_t firstStep_;
    bool trigger_;
    bool inBodyShape_ = false;
    bool mobile_ = false;
};

}  // namespace engine
