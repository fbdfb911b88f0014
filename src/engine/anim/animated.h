#pragma once

#include "engine/anim/clip_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that poses the objects below it in the animation phase, on game time. Disabling it
/// leaves them as they stand, for a ragdoll to take over.
class Animated : public Component {
public:
    /// Adds an event to `clip` wherever this component plays it.
    void addEvent(ClipPtr clip, ClipEvent event) {
        mixer_.addEvent(std::move(clip), std::move(event));
    }

    void onEnable() override;

protected:
    virtual void animate(float elapsed) = 0;

    ClipMixer mixer_;

private:
    friend class AnimationPhase;
    bool listed_ = false;
};

}  // namespace engine
