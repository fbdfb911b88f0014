#pragma once

#include "engine/render/point_light.h"
#include "engine/scene/template.h"

namespace content::effects {

/// What particles cannot do for an explosion: stand it upright, light its surroundings for a
/// moment, and leave a mark on the ground that outlasts it.
class BlastLook : public engine::Component {
public:
    engine::Ref<engine::PointLight> light;
    engine::Template groundMark;
    float groundMarkLifetime = 10;  ///< Seconds.
    float reach = 2;                ///< Metres below it within which the ground is marked.

    void onStart() override;

private:
    engine::Routine glow();
};

}  // namespace content::effects
