/*
 * Runs one pass a frame over the enabled animated components. Enabling one adds it to a shared
 * list; the pass poses those still running and then drops the others. `listed_` on the component
 * mirrors its place in the list, so enabling it twice in a frame does not pose it twice.
 */
#include "engine/anim/animated.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace engine {

/// Calls every running `Animated` once a frame.
class AnimationPhase {
public:
    AnimationPhase() {
        Engine::current().on(Phase::animation, [this] { run(); });
    }

    void add(Animated& animated) {
        if (!animated.listed_) listed_.push_back(animated);
        animated.listed_ = true;
    }

private:
    void run() {
        const float elapsed = deltaTime();
        // By index: an event may enable more of them.
        for (std::size_t i = 0; i < listed_.size(); ++i) {
            Animated* animated = listed_[i].get();
            if (animated && animated->running()) logFailures([&] { animated->animate(elapsed); });
        }
        // Dropping waits until the loop is over, so no index shifts under it. Clearing `listed_`
        // here is what lets a later `onEnable` add the component again.
        std::erase_if(listed_, [](const Ref<Animated>& entry) {
            Animated* animated = entry.get();
            if (animated) animated->listed_ = animated->running();
            return !animated || !animated->listed_;
        });
    }

    std::vector<Ref<Animated>> listed_;
};

void Animated::onEnable() {
    shared<AnimationPhase>().add(*this);
}

}  // namespace engine
