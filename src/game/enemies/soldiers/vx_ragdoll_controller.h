#pragma once

#include "engine/scene/component.h"

namespace game {

/// Leaves a character's bones to its animation, until it falls.
class VxRagdollController : public engine::Component {
public:
    void EnableRagdoll();

    void onCreate() override;
};

}  // namespace game
