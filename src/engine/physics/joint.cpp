/*
 * Records at creation how the object is turned relative to the body above it, and hands the joint
 * to its own object's body proxy while enabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/body_proxy.h"

namespace engine {

void Joint::onCreate() {
    if (const Rigidbody* connected = connectedBody()) {
        rest_ = inverted(connected->rotation()) * rotation();
    }
}

void Joint::onEnable() {
    tellBody(this);
}
void Joint::onDisable() {
    tellBody(nullptr);
}

Rigidbody* Joint::connectedBody() const {
    // Starts at the parent, because a search from the object itself would find the joint's own
    // body.
    const Object* parent = object().parent();
    return parent ? parent->getInParents<Rigidbody>() : nullptr;
}

Quat Joint::restRotation() const {
    const Rigidbody* connected = connectedBody();
    return rest_ && connected ? connected->rotation() * *rest_ : rotation();
}

void Joint::tellBody(Joint* joint) {
    const Rigidbody* body = object().get<Rigidbody>();
    if (body && body->proxy()) body->proxy()->setJoint(joint);
}

}  // namespace engine
