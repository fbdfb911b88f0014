/*
 * Reports what can be seen and used on the screen: labels with their text, and controls with their
 * labels, usability and whether something covers them. Both lists walk the widget tree and keep
 * only what areaInView leaves; the list of controls draws on the list of labels.
 */
#include "engine/ui/inspection.h"

#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

constexpr float faintestAlpha = 0.05f;

/// Empty when none of the widget can be seen.
Rect areaInView(const Widget& widget, const Surroundings& around) {
    if (around.alpha < faintestAlpha) return {};
    const Rect area = widget.screenRect().intersection({{}, screen().size()});
    return around.clip ? area.intersection(*around.clip) : area;
}

}  // namespace

std::vector<VisibleLabel> visibleLabels() {
    std::vector<VisibleLabel> labels;
    forEachWidget([&](Widget& widget, const Surroundings& around) {
        widget.object().notify<Label>([&](const Label& label) {
            const Rect area = areaInView(widget, around);
            std::string text = label.shownText();
            if (area.empty() || text.empty() || label.color.a < faintestAlpha) return;
            labels.push_back({widget.object(), std::move(text), area, label.clipped()});
        });
    });
    return labels;
}

std::vector<VisibleControl> visibleControls() {
    const std::vector<VisibleLabel> labels = visibleLabels();
    std::vector<VisibleControl> controls;
    forEachWidget([&](Widget& widget, const Surroundings& around) {
        Object& object = widget.object();
        if (!listens<PointerListener>(object)) return;
        VisibleControl visible{object, object.name, {}, areaInView(widget, around)};
        if (visible.area.empty()) return;

        for (const VisibleLabel& label : labels) {
            // A label counts for its nearest listener alone, so an outer listener does not repeat
            // the labels of a button inside it.
            if (nearestListening<PointerListener>(label.object.get()) == &object) {
                visible.labels.push_back(label.text);
            }
        }
        const auto* control = object.get<Control>();
        // Listeners that are not a Control have no such state and count as usable.
        visible.usable = !control || control->usable();
        // Only the centre of the part in view is tested, so an overlap elsewhere does not count.
        visible.covered = controlAt(visible.area.centre()) != &object;
        controls.push_back(std::move(visible));
    });
    return controls;
}

Object* controlAt(Vec2 screenPoint) {
    Object* hit = widgetAt(screenPoint);
    Object* control = nearestListening<PointerListener>(hit);
    // A widget without a listener is still returned, so a control beneath it is reported as
    // covered.
    return control ? control : hit;
}

}  // namespace engine
