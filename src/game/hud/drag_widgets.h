#pragma once

#include "engine/ui/pointer.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// A widget that follows a dragged pointer over a plane: itself, what it passes over, or its
/// canvas.
class DragPlane : public engine::Component, public engine::DragListener {
public:
    engine::Ref<engine::Label> PointerPosInfo;  ///< Shows the pointer's position.

    /// The `T` on `element` or on its nearest ancestor that has one, or null.
    template <class T>
    static T* FindInParents(const engine::Object* element) {
        return element ? element->getInParents<T>() : nullptr;
    }

protected:
    /// Takes its own widget as the plane, or else the canvas's. False outside any canvas.
    bool choosePlane(bool onWidgets);
    /// With `onWidgets`, the widget under the pointer becomes the plane first.
    bool isOnPlane(const engine::PointerEvent& event, bool onWidgets);
    void showPosition(const engine::PointerEvent& event);

    engine::Ref<engine::Widget> TouchPlane;
};

/// Turns a drag into two angles. Like a stick, it turns faster the further the drag has gone.
class AimControllerCanvas : public DragPlane {
public:
    bool dragOnPlane = true;
    float sensitivity = 1;  ///< Degrees a second for each pixel.
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;

    engine::Vec2 DragPosition;  ///< Where the pointer last was on the plane.
    float rotationX = 0;
    float rotationY = 0;

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

private:
    void follow(const engine::PointerEvent& event);

    engine::Vec2 controllerPositionTemp;  ///< Where the drag began.
};

/// A test widget: drags a small copy of its picture about, and shows what it is told.
class DragHandeler : public DragPlane {
public:
    bool dragOnSurfaces = true;
    engine::Ref<engine::Label> DragBegin, DragEnd, Draging;

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

private:
    void placeIcon(const engine::PointerEvent& event);

    engine::Ref<engine::Object> m_DraggingIcon;
};

}  // namespace game
