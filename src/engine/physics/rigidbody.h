#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class BodyProxy;

enum class ForceMode {
    force,          ///< Newtons, gathered until the next step and felt for the length of it.
    impulse,        ///< Newton seconds, at once.
    velocityChange  ///< At once, whatever the mass.
};

/// Hands its object, with the colliders at and below it, to the simulation. Bodies never collide
/// with the bodies above them in the tree. From `onLateFrame` until the end of the frame the object
/// shows a pose between the last two steps, so that it moves evenly at any frame rate.
class Rigidbody : public Component {
public:
    static constexpr float fastestSpin = 7;  ///< Radians a second.

    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< Rate at which it loses speed, per second.
    float angularDrag = 0.05f;  ///< The same for its spin.
    bool useGravity = true;
    bool freezeRotation = false;  ///< Only its transform turns it.
    /// A move through its transform ends at the first solid on the way, and reports the contact.
    /// Placing it just after it was made or activated is not a move, and a kinematic body is swept
    /// only if its object has a `ContactListener`. Clear this on a body that the game teleports.
    bool swept = true;

    explicit Rigidbody(float kilograms = 1);
    ~Rigidbody() override;

    void onEnable() override;
    void onDisable() override;

    /// A kinematic body goes only where its transform is put, and ignores forces.
    bool isKinematic() const { return kinematic_; }
    Rigidbody& setKinematic(bool kinematic);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// Radians a second, about the world's axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);

    void addForce(Vec3 force, ForceMode mode = ForceMode::force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    /// Both work in the object's own axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    void addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::force);
    /// A force away from `centre` that falls off linearly to nothing at `radius` (never, for 0).
    /// It seems to come from `upwardModifier` metres lower, which throws things up.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardModifier = 0);

    /// Its place in the simulation, for the physics module. Null unless it is running.
    BodyProxy* proxy() const { return proxy_.get(); }

private:
    friend class BodyProxy;

    Vec3 centreOfMass() const;

    std::unique_ptr<BodyProxy> proxy_;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 force_;
    Vec3 torque_;
    bool kinematic_ = false;
    bool disturbed_ = true;  ///< The game has changed its motion since the last step.
};

}  // namespace engine
