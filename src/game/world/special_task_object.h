#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace game {

/// An objective of a location. It reports its destruction once, and stays in the scene.
class SpecialTaskObject : public engine::Component {
public:
    float health = 0;

    /// Raised after each hit that it takes, the last too.
    engine::Signal<> damaged;

    /// Ignored while it is disabled.
    void ApplyDamage(float d);
    bool isDestroyed() const { return reported_; }

private:
    bool reported_ = false;
};

}  // namespace game
