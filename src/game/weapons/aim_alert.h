#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
class Graphic;
}  // namespace engine

namespace game {

/// On a cross-hair's widget: colours it red while an enemy is behind it, and else white.
class AimAlert : public engine::Component {
public:
    engine::Ref<engine::Graphic> aim;
    engine::Ref<engine::Camera> lookingCam;  ///< The main camera when null.

    void onStep() override;
};

}  // namespace game
