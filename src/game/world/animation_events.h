#pragma once

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

/// The messages that one clip is to send.
struct AnimationEventData {
    struct EventData {
        float eventTime = 0;  ///< Seconds into the clip.
        std::string functionName;
    };

    engine::ClipPtr motionClip;
    std::vector<EventData> events;
};

/// As it starts, adds events to the clips that its object plays.
class AnimationPrepare : public engine::Component {
public:
    std::vector<AnimationEventData> animationEvents;

    void onStart() override;
};

/// Answers a clip's "FootStep" with one of its sounds, if it has any.
class AnimationEventReceiver : public engine::Component {
public:
    engine::Ref<engine::AudioSource> footStepsSoundSource;
    std::vector<engine::AudioClip> footStepsClips;

    AnimationEventReceiver() { handle("FootStep", &AnimationEventReceiver::FootStep); }

    void FootStep();
};

/// For a state's `onEnter`: picks which of two idle clips comes next.
struct RandomStateAnimationBehaviour {
    static constexpr char parameter[] = "IdleAnimId";

    void operator()(engine::Animator& animator) const;
};

}  // namespace game
