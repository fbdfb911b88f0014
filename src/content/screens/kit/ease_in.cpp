/*
 * Fades an object in from a fifth of its opacity to all of it in 0.22 seconds of real time, so a
 * paused game does not hold it up. Each enabling starts the run again from zero, and frames then
 * advance it until it is done.
 */
#include "content/screens/kit/ease_in.h"

#include "engine/anim/ease.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace content::kit {

using namespace engine;

namespace {

class Entrance final : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Object> growing;

    void onEnable() override {
        progress_ = 0;
        show();
    }
    void onFrame() override {
        if (progress_ >= 1) return;
        progress_ += gameTime().realDelta() / duration;
        show();
    }

private:
    static constexpr float duration = 0.22f;

    void show() const {
        group->alpha = lerp(0.2f, 1.0f, eased(Ease::outCubic, progress_));
        // The curve overshoots 1 before it settles, so the scale goes from 0.9 to slightly above 1
        // and back.
        if (growing) growing->setLocalScale(Vec3{0.9f + 0.1f * eased(Ease::outBack, progress_)});
    }

    float progress_ = 0;
};

}  // namespace

void easeIn(Object& object, Object* growing) {
    scene().assemble([&] {
        auto* group = object.get<CanvasGroup>();
        auto& entrance = object.add<Entrance>();
        entrance.group = group ? *group : object.add<CanvasGroup>();
        entrance.growing = growing;
    });
}

}  // namespace content::kit
