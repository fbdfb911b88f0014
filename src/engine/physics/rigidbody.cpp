/*
 * Gathers what the game asks of a body's motion in plain fields and flags it as disturbed;
 * `BodyProxy`, a friend, has access to them. Kinematic bodies turn such requests away. Impulse
 * torques and the centre of mass need Bullet's own figures, and fall back to simpler ones while
 * the body is not simulated.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// Bullet's side of the body, with the scene's latest changes; null unless running and dynamic.
const btRigidBody* simulatedNow(const Rigidbody& body) {
    if (!body.proxy()) return nullptr;
    physics().world().catchUp();
    return body.proxy()->simulated();
}

}  // namespace

Rigidbody::Rigidbody(float kilograms) : mass(kilograms) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
    proxy_ = std::make_unique<BodyProxy>(physics().world(), *this);
}

void Rigidbody::onDisable() {
    proxy_.reset();
    // Force that no step has used is dropped, but both velocities stay for the next enabling.
    force_ = torque_ = {};
}

Rigidbody& Rigidbody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return *this;
    // Nothing carries over in either direction: a body that turns dynamic starts at rest.
    velocity_ = angularVelocity_ = force_ = torque_ = {};
    if (proxy_) {
        proxy_.reset();
        onEnable();
    }
    return *this;
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (kinematic_) return;
    velocity_ = velocity;
    disturbed_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 angularVelocity) {
    if (kinematic_) return;
    angularVelocity_ = clampLength(angularVelocity, fastestSpin);
    disturbed_ = true;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (kinematic_) return;
    if (mode == ForceMode::force) {
        force_ += force;
    } else {
        // An impulse of 10 on 2 kilograms adds 5 metres a second; a velocity change is added as it
        // is.
        velocity_ += mode == ForceMode::impulse ? force / mass : force;
    }
    disturbed_ = true;
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_) return;
    if (mode == ForceMode::force) {
        torque_ += torque;
        disturbed_ = true;
        return;
    }
    if (mode == ForceMode::impulse) {
        const btRigidBody* simulated = simulatedNow(*this);
        // The world inverse inertia turns the impulse into a change of spin that depends on the
        // body's shape and pose. Dividing by mass stands in for it when there is no simulated
        // body.
        torque = simulated ? fromBullet(simulated->getInvInertiaTensorWorld() * toBullet(torque))
                           : torque / mass;
    }
    setAngularVelocity(angularVelocity_ + torque);
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
    addForce(rotation() * force, mode);
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    addForce(force, mode);
    addTorque(cross(point - centreOfMass(), force), mode);
}

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardModifier) {
    const Vec3 offset = centreOfMass() - centre;
    // At 4 metres of a 10 metre radius, a force of 100 becomes 60.
    const float strength = force * (1 - inverseLerp(0, radius, length(offset)));
    if (strength == 0) return;
    const Vec3 direction = normalized(offset + axis::up * upwardModifier);
    // It strikes the side that faces the blast, so what is thrown up also tumbles.
    constexpr float leverLength = 0.1f;
    // A body right at the centre has no direction of its own and goes up. Without an upward
    // modifier the force runs along the lever, so the cross product is zero and adds no spin.
    addForceAtPosition((direction == Vec3{} ? axis::up : direction) * strength,
                       centre + offset - normalized(offset) * leverLength);
}

Vec3 Rigidbody::centreOfMass() const {
    const btRigidBody* simulated = simulatedNow(*this);
    return simulated ? fromBullet(simulated->getCenterOfMassPosition()) : position();
}

}  // namespace engine
