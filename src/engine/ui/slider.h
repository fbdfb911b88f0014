#pragma once

#include "engine/ui/control.h"

namespace engine {

class Picture;
class Widget;

/// A value from 0 to `maximum`, chosen by dragging from left to right along a track.
class Slider final : public Control, public DragListener {
public:
    float maximum = 1;
    Ref<Widget> track;   ///< The stretch that the range maps to; its own widget when null.
    Ref<Widget> handle;  ///< A child of the track, anchored at the value. May be null.
    Ref<Picture> bar;    ///< Filled up to the value. May be null.

    Signal<float> changed;

    float value() const { return value_; }
    /// Clamps it to the range, and raises `changed` if it differs.
    void setValue(float value);

    void onEnable() override { show(); }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    void show();
    float value_ = 0;
};

}  // namespace engine
