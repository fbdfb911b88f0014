#pragma once

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/picture.h"

namespace game {

/// A bar that fills from the moment its object is shown, and then hides it again.
class GunReloadHandler : public engine::Component {
public:
    engine::Ref<engine::Picture> image;
    float time = 2;  ///< Fill a second, on top of a fortieth in each frame.

    void onEnable() override { image->fill = 0; }
    void onFrame() override {
        image->fill = engine::moveTowards(image->fill, 1, time * engine::deltaTime()) + 0.025f;
        if (image->fill < 1) return;
        image->fill = 0;
        object().setActive(false);
    }
};

}  // namespace game
