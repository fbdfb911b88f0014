#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// The trigger volume in which the kit body climbs. Its z axis points out at the climber.
class Ladder : public engine::Component, public engine::ContactListener {
public:
    /// The ends of the line that the climber is drawn to.
    engine::Ref<engine::Object> ladderTop, ladderBottom;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
