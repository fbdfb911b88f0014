/*
 * Walks the widgets under the listed canvases in drawing order, and answers pointer queries from
 * the same walk. Alpha, reachability and clip are gathered on the way down and handed to the
 * visitor with each widget, so that drawing and touch can agree on them.
 */
#include "engine/ui/widget_tree.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

using Visitor = std::function<void(Widget&, const Surroundings&)>;

// The surroundings are passed by value, so what a group or clip changes reaches its descendants
// but not its siblings. A widget is visited before its own clip is added, and so is not cut by it.
void walk(Object& object, Surroundings around, const Visitor& visit) {
    if (const auto* group = object.get<CanvasGroup>(); group && group->enabled()) {
        around.alpha *= clamp01(group->alpha);
        around.reachable &= group->catchesPointer;
    }
    if (auto* widget = object.get<Widget>()) {
        visit(*widget, around);
        if (widget->clipsChildren) {
            const Rect window = widget->screenRect();
            around.clip = around.clip ? around.clip->intersection(window) : window;
        }
    }
    for (Object* child : object.children()) {
        // A nested canvas has its own place in the sorted list, and is walked from there.
        if (child->activeSelf() && !child->get<Canvas>()) walk(*child, around, visit);
    }
}

}  // namespace

void forEachWidget(const Visitor& visit) {
    std::vector<Canvas*> canvases = surfaces().canvases;
    // Sorts a copy, and stably, so canvases of equal order stay in the order they were shown.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (Canvas* canvas : canvases) walk(canvas->object(), {}, visit);
}

Object* widgetAt(Vec2 screenPoint) {
    Object* topmost = nullptr;
    forEachWidget([&](Widget& widget, const Surroundings& around) {
        if (!around.reachable || (around.clip && !around.clip->contains(screenPoint))) return;
        if (!widget.contains(screenPoint)) return;
        Object& object = widget.object();
        if (widget.catchesPointer || listens<PointerListener>(object) ||
            listens<DragListener>(object)) {
            // Later widgets lie on top, so the walk runs to its end and the last match wins.
            topmost = &object;
        }
    });
    return topmost;
}

bool uncovered(const Widget& widget) {
    Object* hit = widgetAt(widget.screenRect().centre());
    // The hit may be a child that catches the pointer without listening, so the search climbs to
    // the nearest listener.
    return nearestListening<PointerListener>(hit) == &widget.object();
}

}  // namespace engine
