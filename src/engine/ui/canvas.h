#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// The top of a tree of widgets; its object needs a `Widget` too. It covers the screen with at
/// least `referenceSize` units each way: a 4:3 window is taller than that, a 21:9 one wider.
/// A canvas inside another keeps its own placement, and only lifts its tree to its own sort order,
/// clear of the clips and groups above it.
class Canvas final : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    int sortOrder = 0;  ///< Higher draws later; of equals, the one shown last.

    Canvas();
    void onEnable() override;
    void onDisable() override;

    /// Pixels to a unit, at the screen's present size.
    static float scale();
    /// Sizes an outermost canvas to the screen. Each frame's layout does this.
    void fit();
};

/// Fades or disables the widgets of its object and of everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< False disables the controls.
    bool catchesPointer = true;  ///< False lets touches through, whatever `alpha` is.
};

}  // namespace engine
