#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace game {

/// Beside a soldier's model: lets a grenade go, on the message "ThroughIt".
class GernadeThrow : public engine::Component {
public:
    engine::Template Gernade;  ///< It propels itself along its z axis.
    engine::Ref<engine::Object> origin;

    GernadeThrow() { handle("ThroughIt", &GernadeThrow::ThroughIt); }
    void ThroughIt();
};

}  // namespace game
