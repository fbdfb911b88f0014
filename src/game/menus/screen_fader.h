#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades the `CanvasGroup` of its object, once each time that the object is shown.
class ScreenFader : public engine::Component {
public:
    bool isForward = true;  ///< From clear to opaque; otherwise the reverse.
    float speed = 0.04f;    ///< Seconds between two steps.
    bool autoHide = false;  ///< Hides the object once the fade has ended.

    void onCreate() override;
    void onEnable() override;
    void onDisable() override { rewind(); }

private:
    engine::Routine play();
    void rewind();

    engine::Ref<engine::CanvasGroup> cg;
};

}  // namespace game
