#pragma once

#include "engine/physics/contact.h"

namespace game {

/// A trigger volume that raises the alarm when the player enters it. Destroying it leaves the
/// level alerted too, without the event.
class AlertScript : public engine::Component, public engine::ContactListener {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace game
