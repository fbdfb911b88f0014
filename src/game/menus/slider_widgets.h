#pragma once

#include "engine/ui/pointer.h"

namespace engine {
class Slider;
}

namespace game {

/// Writes a slider's value into the `Label` of its own object, with two decimals.
class SliderText : public engine::Component {
public:
    void SetText(float value);
};

/// Turns an object about its x axis, 18 degrees for each unit of a slider.
class SliderControl : public engine::Component {
public:
    engine::Ref<engine::Slider> slide;
    engine::Ref<engine::Object> obj;
    float sliderValue = 0;

    void OnValueChanged(float val);

    void onCreate() override;
};

/// A dial that is set by the pointer's angle, clockwise from nine o'clock. It fills the `Picture`
/// of its object, and writes the degrees into the first `Label` below it.
class RadialSlider : public engine::Component, public engine::PointerListener {
public:
    engine::Ref<engine::Object> img;  ///< The handle, which turns with the value.

    void onPointerEnter(const engine::PointerEvent&) override { tracking_ = true; }
    void onPointerExit(const engine::PointerEvent&) override { tracking_ = false; }
    void onPointerDown(const engine::PointerEvent&) override { isPointerDown = true; }
    void onPointerUp(const engine::PointerEvent&) override { isPointerDown = false; }
    void onFrame() override;
    void onDisable() override { tracking_ = isPointerDown = false; }

private:
    void turnTo(engine::Vec2 screenPoint);

    bool tracking_ = false;  ///< The pointer is over it.
    bool isPointerDown = false;
};

}  // namespace game
