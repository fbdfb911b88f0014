#pragma once

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/picture.h"

namespace game {

/// A bar that fills from the moment its object is shown, and then hides it again.
class GunReloadHandler : public engine::Component {
public:
    static constexpr float baseRate = 0.75f;  ///< A fortieth in each of a second's 30 frames.

    engine::Ref<engine::Picture> image;
    float time = 2;  ///< Fill a second, on top of `baseRate`.

    /// Shows it empty, to be full in `duration` seconds.
    void fillOver(float duration) {
        time = 1 / duration - baseRate;
        image->fill = 0;
        object().setActive(true);
    }

    void onEnable() override { image->fill = 0; }
    void onFrame() override {
        image->fill += (time + baseRate) * engine::deltaTime();
        if (image->fill < 1) return;
        image->fill = 0;
        object().setActive(false);
    }
};

}  // namespace game
