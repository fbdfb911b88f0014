/*
 * Turns a finger's offset or four held keys into one tilt. Pointer events only record the finger's
 * state; `onFrame` then picks the source, a finger before the keys, and `setTilt` passes a change
 * on to the axes and the knob.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/widget_tree.h"

namespace engine {

void Joystick::onFrame() {
    setTilt(touched_ ? fingerTilt_ : keyTilt());
    if (tilt_ != Vec2{}) moved(tilt_);
}

void Joystick::onDisable() {
    touched_ = false;
    setTilt({});
}

void Joystick::onPointerDown(const PointerEvent& event) {
    touched_ = true;
    onDrag(event);
}

void Joystick::onPointerUp(const PointerEvent&) {
    touched_ = false;
}

void Joystick::onDrag(const PointerEvent& event) {
    const Widget& base = object().require<Widget>();
    const Vec2 offset = base.toLocal(event.position) - base.rect().centre();
    // With a travel of 90, an offset of (45, 0) gives (0.5, 0), and one of (180, 0) is cut to (1,
    // 0).
    fingerTilt_ = clampLength(Vec3{offset / travel, 0}, 1);
}

Vec2 Joystick::keyTilt() const {
    const auto& [up, left, down, right] = keys;
    const Input& devices = input();
    // A held key counts as 1, so opposite keys cancel out.
    const Vec2 direction(devices.held(right) - devices.held(left),
                         devices.held(up) - devices.held(down));
    const bool pushed = direction != Vec2{} && uncovered(object().require<Widget>());
    return pushed ? normalized(direction) : Vec2{};
}

void Joystick::setTilt(Vec2 tilt) {
    // Without this return, `moveEnded` would fire in every frame at rest.
    if (tilt == tilt_) return;
    tilt_ = tilt;
    virtualInput().setAxis(horizontalAxis, tilt.x);
    virtualInput().setAxis(verticalAxis, tilt.y);
    if (knob) knob->setAnchoredPosition(tilt * travel);
    if (tilt == Vec2{}) moveEnded();
}

}  // namespace engine
