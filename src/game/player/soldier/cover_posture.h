#pragma once

#include "engine/anim/clip.h"
#include "engine/scene/object.h"

namespace game {

class PlayerControllerMain;
class PlayerMovementController;

/// Has the soldier's body act out what his cover controller does: run across, and kneel.
class CoverPosture : public engine::Component {
public:
    engine::ClipPtr crouchClip;  ///< A loop for the hips and legs.

    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<PlayerControllerMain> soldier_;
    engine::Ref<PlayerMovementController> cover_;
    float crouch_ = 0;  ///< 0 is upright, 1 is down.
};

}  // namespace game
