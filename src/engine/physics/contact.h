#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Two solids that have begun to touch, as one of them sees it.
struct Collision {
    Collider& collider;  ///< The other one.
    Object& object;      ///< The other's `owner`.
    Vec3 point;
    Vec3 normal;  ///< Away from the other.
    Vec3 relativeVelocity;
};

/// Something that a character controller met while it moved.
struct ControllerHit {
    Collider& collider;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;  ///< Of the part of the move, across or vertical, that met it.
};

/// For components that want to hear of contacts. They come after each step, to the collider's
/// object and to its body's object, for as long as both colliders are running. A listener
/// may destroy and deactivate freely.
class ContactListener {
public:
    virtual void onCollisionEnter(const Collision&) {}

    /// These go to both sides, each with the other's collider. Scenery and a trigger that never
    /// moves ignore each other. A collider that is disabled or destroyed inside a trigger makes no
    /// exit.
    virtual void onTriggerEnter(Collider&) {}
    /// In every step of the overlap, the first too.
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    /// To the controller's object, at the end of its `move`.
    virtual void onControllerHit(const ControllerHit&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
