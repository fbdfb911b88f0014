#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <span>

#include "engine/scene/object.h"

namespace engine {

class ColliderProxy;
class PhysicsWorld;

/// The simulation's side of a running collider or body. It hears when its object moves, and
/// catches up before the next step or query.
class Proxy : private MoveWatcher {
public:
    /// The proxy that put `object` into the world.
    static Proxy& of(const btCollisionObject& object) {
        return *static_cast<Proxy*>(object.getUserPointer());
    }

    Object& object() const { return object_; }
    /// Order of making, which settles every tie.
    std::uint64_t serial() const { return serial_; }

    /// The colliders that its Bullet object stands for.
    virtual std::span<ColliderProxy* const> parts() const = 0;

    /// Has `catchUp` called before the simulation is next used.
    void markStale();

protected:
    enum class Kind { collider, body };

    Proxy(PhysicsWorld& world, Object& object, Kind kind);
    ~Proxy();

    virtual void catchUp() = 0;

    PhysicsWorld& world_;

private:
    friend class PhysicsWorld;

    void onMoved() override { markStale(); }

    Object& object_;
    std::uint64_t serial_;
    Kind kind_;
    int staleSlot_ = -1;  ///< Place in the world's list of stale proxies of its kind.
};

}  // namespace engine
