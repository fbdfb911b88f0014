#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace game {

/// On an explosion's effect: sounds on its object's `AudioSource`, throws the bodies around it, and
/// removes the effect in the end. It deals no damage.
class explosionForce : public engine::Component {
public:
    float radius = 5;  ///< Metres.
    float power = 200;
    float waitTime = 5;       ///< Seconds that the effect lasts.
    engine::Vec3 myrotation;  ///< Degrees, in the world.
    /// At least two, of which the first is never played.
    std::vector<engine::AudioClip> explodeSounds;

    void onStart() override;
};

}  // namespace game
