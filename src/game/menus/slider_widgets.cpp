/*
 * Turns slider values and pointer angles into text, rotation and fill; the dial is polled in
 * `onFrame`, and turns only while the pointer is both over it and pressed.
 */
#include "game/menus/slider_widgets.h"

#include <cmath>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

namespace game {

using namespace engine;

void SliderText::SetText(float value) {
    object().require<Label>().setText(fmt::format("{:.2f}", value));
}

void SliderControl::onCreate() {
    slide->changed.connect(*this, [this](float value) { OnValueChanged(value); });
}

void SliderControl::OnValueChanged(float val) {
    sliderValue = val;
    const Vec3 angles = obj->localEuler();
    obj->setLocalEuler({val * 18, angles.y, angles.z});
}

void RadialSlider::onFrame() {
    if (tracking_ && isPointerDown) turnTo(pointerPosition());
}

void RadialSlider::turnTo(Vec2 screenPoint) {
    const Vec2 point = object().require<Widget>().toLocal(screenPoint);
    // `atan2` of the negated y runs from -pi to pi, clockwise from the left. Twelve o'clock, (0,
    // 1), gives -pi/2, so the fill is 0.25, the label 90 and the handle's z angle -90.
    const float fill = (std::atan2(-point.y, point.x) + pi) / (2 * pi);
    object().require<Picture>().fill = fill;
    if (auto* degrees = object().getInChildren<Label>()) {
        degrees->setNumber(static_cast<int>(fill * 360));
    }
    img->setLocalEuler({0, 0, -360 * fill});
}

}  // namespace game
