#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace engine {

struct VisibleLabel {
    Ref<Object> object;
    std::string text;  ///< As the player reads it.
    Rect area;         ///< Screen pixels.
    bool clipped = false;
};

struct VisibleControl {
    Ref<Object> object;
    std::string name;
    std::vector<std::string> labels;  ///< The visible texts on it.
    Rect area;                        ///< Screen pixels; only the part that is in view.
    bool usable = true;
    bool covered = false;  ///< A touch in the middle of `area` would go to something else.
};

/// What is on the screen and not faded out, in drawing order, the immediate mode included.
/// Anything with a `PointerListener` counts as a control.
std::vector<VisibleLabel> visibleLabels();
std::vector<VisibleControl> visibleControls();

/// What a touch there would go to: a control, or else the widget that shields the point, or null.
Object* controlAt(Vec2 screenPoint);

}  // namespace engine
