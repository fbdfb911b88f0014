#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {

void Slider::setValue(float value) {
    const float before = std::exchange(value_, std::max(minimum, std::min(value, maximum)));
    show();
    if (value_ != before) changed(value_);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!held() || !usable()) return;
    const Widget& along = track ? *track : object().require<Widget>();
    const Rect ends = along.rect();
    const int axis = vertical ? 1 : 0;
    const float point = along.toLocal(event.position)[axis];
    setValue(lerp(minimum, maximum, inverseLerp(ends.min[axis], ends.max[axis], point)));
}

void Slider::show() {
    const float fraction = inverseLerp(minimum, maximum, value_);
    if (bar) bar->fill = fraction;
    if (handle) {
        const Vec2 point = vertical ? Vec2{0.5f, fraction} : Vec2{fraction, 0.5f};
        handle->place(Placement::centredAt(point, handle->size()));
    }
}

}  // namespace engine
