#pragma once

#include "engine/ui/pointer.h"

namespace engine {

class Widget;

/// A window on a taller child, moved up and down by dragging, with momentum, or by the wheel. The
/// child may be anchored and sized in any way; the view starts at its top each time that it is
/// shown.
class ScrollView final : public Component, public DragListener, public WheelListener {
public:
    Ref<Widget> content;
    Ref<Widget> thumb;  ///< Spans the part of its parent that is in view. May be null.

    /// Units scrolled from the start, 0..`range`.
    float offset() const { return offset_; }
    void setOffset(float offset);
    /// By how many units the content is larger than the view.
    float range() const;

    void onEnable() override;
    void onLateFrame() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(float notches) override;

private:
    void showThumb();

    float offset_ = 0;
    float speed_ = 0;  ///< Units a second.
    bool dragged_ = false;
};

}  // namespace engine
