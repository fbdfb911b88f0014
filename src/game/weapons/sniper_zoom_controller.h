#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// Beside a weapon with a scope: takes its model out of the way while the overlay shows.
class SniperZoomController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objects;

    void ShowAim(bool val) {
        cancelCalls();
        if (!val) return ShowObjects(true);
        callAfter("ShowObjects", 0.15f, [this] { ShowObjects(false); });
    }
    void ShowObjects(bool val) {
        for (const auto& part : objects) part->setActive(val);
    }
    /// `val` is degrees off the weapon's aimed field of view.
    void SetZoomVal(float val) { object().broadcast("SetZoomSlider", val); }

    void onDisable() override { ShowAim(false); }
};

}  // namespace game
