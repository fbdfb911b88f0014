/*
 * Keeps the list of enabled canvases, and scales an outermost one so that the reference size fits
 * the screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget_tree.h"

namespace engine {

Canvas::Canvas() {
    interface();
}

void Canvas::onEnable() {
    surfaces().canvases.push_back(this);
    fit();
}

void Canvas::onDisable() {
    std::erase(surfaces().canvases, this);
}

float Canvas::scale() {
    const Vec2 ratio = glm::max(screen().size(), 1.0f) / referenceSize;
    // At 1600 by 1200 the ratios are 0.83 and 1.11; the smaller makes the canvas 1920 by 1440
    // units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::fit() {
    Widget& widget = object().require<Widget>();
    if (widget.parent()) return;
    widget.place(Placement::at(anchor::centre, screen().size() / scale(), screen().size() * 0.5f));
    if (object().localScale() != Vec3{scale()}) object().setLocalScale(Vec3{scale()});
}

}  // namespace engine
