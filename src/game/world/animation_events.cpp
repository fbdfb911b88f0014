/*
 * Attaches listed messages to an object's clips at its start, and makes the random picks for
 * footsteps and idle clips.
 */
#include "game/world/animation_events.h"

#include "engine/anim/animator.h"
#include "engine/scene/chance.h"

namespace game {

using namespace engine;

void AnimationPrepare::onStart() {
    auto& player = object().require<Animated>();
    for (const auto& [clip, events] : animationEvents) {
        for (const auto& [time, message] : events) player.addEvent(clip, {time, message});
    }
}

void AnimationEventReceiver::FootStep() {
    if (footStepsClips.empty()) return;
    footStepsSoundSource->playOneShot(cosmeticChance().pick(footStepsClips));
}

void RandomStateAnimationBehaviour::operator()(Animator& animator) const {
    // The upper bound is left out, so the parameter becomes 0 or 1.
    animator.setInteger(parameter, cosmeticChance().range(0, 2));
}

}  // namespace game
