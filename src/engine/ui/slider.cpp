/*
 * Turns a pointer's place along the track into a value from 0 to `maximum`, and shows that value
 * by the bar's fill and the handle's anchor.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {

void Slider::setValue(float value) {
    // A negative `maximum` gives 0 here, where std::clamp would be undefined.
    const float before = std::exchange(value_, std::max(0.0f, std::min(value, maximum)));
    show();
    if (value_ != before) changed(value_);
}

void Slider::onPointerDown(const PointerEvent& event) {
    // Control has to see the press first, since `onDrag` does nothing unless `held()` is true.
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!held() || !usable()) return;
    const Widget& along = track ? *track : object().require<Widget>();
    const Rect ends = along.rect();
    const float point = along.toLocal(event.position).x;
    setValue(maximum * inverseLerp(ends.min.x, ends.max.x, point));
}

void Slider::show() {
    const float fraction = inverseLerp(0.0f, maximum, value_);
    if (bar) bar->fill = fraction;
    if (handle) handle->place(Placement::centredAt({fraction, 0.5f}, handle->size()));
}

}  // namespace engine
