#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {

/// A finger, the mouse, or a key that presses a control. Positions are screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    bool dragging = false;
    bool fromKey = false;
    Ref<Object> over;  ///< The topmost widget under it that catches the pointer, or null.
};

/// For components that want touches. A touch lands on the topmost widget that catches the pointer,
/// and goes to the nearest object from there upwards that has a listener. That object keeps the
/// finger until it lifts, wherever it moves.
class PointerListener {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    /// Follows every down, unless the object is hidden meanwhile.
    virtual void onPointerUp(const PointerEvent&) {}
    /// After the up, if the finger is still on the object and no other took it for a drag.
    virtual void onClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// The same for a finger that moves while it is down.
class DragListener {
public:
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

/// The same for the mouse wheel; `notches` is positive away from the player.
class WheelListener {
public:
    virtual void onWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

/// Where the mouse or a finger last was.
Vec2 pointerPosition();

}  // namespace engine
