#pragma once

#include "engine/scene/object.h"

namespace game {

/// Trails a target and looks at it. It moves late in the frame, when the target stands as drawn.
class SmoothFollow2 : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float distance = 3;  ///< Metres, like the height, in the target's own axes.
    float height = 3;
    float damping = 5;  ///< How quickly it closes in, per second.
    bool smoothRotation = true;
    bool followBehind = true;  ///< False stays in front.
    float rotationDamping = 10;

    void onLateFrame() override;
};

}  // namespace game
