#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace game {

/// Shoves the loose bodies that its character controller walks into.
class pushbodies : public engine::Component, public engine::ContactListener {
public:
    float pushPower = 2;  ///< Metres a second.

    void onControllerHit(const engine::ControllerHit& hit) override {
        engine::Rigidbody* body = hit.collider.body();
        const bool standingOnIt = hit.moveDirection.y < -0.3f;
        if (!body || body->isKinematic() || standingOnIt) return;
        body->setVelocity(engine::flattened(hit.moveDirection) * pushPower);
    }
};

}  // namespace game
