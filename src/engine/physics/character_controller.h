#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/mover.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs steps and slopes and keeps to the
/// ground on the way down. It has no gravity of its own. Setting its transform teleports it.
class CharacterController : public CapsuleCollider, public Mover {
public:
    float slopeLimit = 45;    ///< Degrees of the steepest ground that it can stand on.
    float stepOffset = 0.3f;  ///< Metres of the highest step that it climbs.

    explicit CharacterController(float radius = 0.5f, float height = 2, Vec3 centre = {})
        : CapsuleCollider(radius, height, centre) {}

    /// Goes as far along `motion` as it can, then tells `ContactListener`s what it met.
    void move(Vec3 motion);

    /// Whether the last move ended on the ground.
    bool isGrounded() const { return grounded_; }
    /// What the last move achieved, per second.
    Vec3 velocity() const { return velocity_; }

private:
    Vec3 velocity_;
    bool grounded_ = false;
};

}  // namespace engine
