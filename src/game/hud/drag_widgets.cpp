/*
 * Two kinds of drag share one test of the plane under the pointer. choosePlane() opens a drag and
 * refuses it outside a canvas; isOnPlane() then checks the events that follow. AimControllerCanvas
 * adds the pointer's distance from the start of the drag to its angles, while DragHandeler moves a
 * copy of its picture, made in its first drag and kept for later ones.
 */
#include "game/hud/drag_widgets.h"

#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "game/core/utils1.h"

namespace game {

using namespace engine;

namespace {

void showDragging(Label& label, const PointerEvent& event) {
    label.setText(event.dragging ? "True" : "False");
}

}  // namespace

bool DragPlane::choosePlane(bool onWidgets) {
    const Canvas* canvas = FindInParents<Canvas>(&object());
    if (canvas) TouchPlane = (onWidgets ? object() : canvas->object()).get<Widget>();
    return canvas != nullptr;
}

bool DragPlane::isOnPlane(const PointerEvent& event, bool onWidgets) {
    // With nothing under the pointer the last plane stays. An object without a Widget leaves no
    // plane, and the test fails.
    if (onWidgets && event.over) TouchPlane = event.over->get<Widget>();
    return TouchPlane && TouchPlane->contains(event.position);
}

void DragPlane::showPosition(const PointerEvent& event) {
    PointerPosInfo->setText(fmt::format("X: {}\nY: {}", event.position.x, event.position.y));
}

void AimControllerCanvas::follow(const PointerEvent& event) {
    if (!isOnPlane(event, dragOnPlane)) return;
    showPosition(event);
    DragPosition = event.position;
}

void AimControllerCanvas::onBeginDrag(const PointerEvent& event) {
    if (!choosePlane(dragOnPlane)) return;
    follow(event);
    controllerPositionTemp = event.position;
}

void AimControllerCanvas::onDrag(const PointerEvent& event) {
    follow(event);
    // Measured from the start of the drag, not from the last event: 100 pixels away, at
    // sensitivity 1 and a frame of 0.02 s, each event adds 2 degrees.
    const Vec2 turn = (event.position - controllerPositionTemp) * sensitivity * deltaTime();
    rotationX += turn.x;
    // A full turn starts again from 0 and drops the excess: 359 and 2 more give 0, not 1.
    if (std::abs(rotationX) >= 360) rotationX = 0;
    rotationX = Utils1::ClampAngle(rotationX, minimumX, maximumX);
    rotationY = Utils1::ClampAngle(rotationY + turn.y, minimumY, maximumY);
}

void AimControllerCanvas::onEndDrag(const PointerEvent& event) {
    follow(event);
    controllerPositionTemp = event.position;
}

void DragHandeler::onBeginDrag(const PointerEvent& event) {
    if (!choosePlane(dragOnSurfaces)) return;
    showDragging(*DragBegin, event);
    Object& canvas = FindInParents<Canvas>(&object())->object();
    if (!m_DraggingIcon) {
        m_DraggingIcon =
            addWidget(canvas, "icon", Placement::at(anchor::centre, {50, 50})).object();
        m_DraggingIcon->add<Picture>(object().require<Picture>().sprite);
    }
    // The icon is itself one of the children, so among four its last index is 3.
    m_DraggingIcon->setSiblingIndex(canvas.children().size() - 1);
    placeIcon(event);
}

void DragHandeler::placeIcon(const PointerEvent& event) {
    // Off the plane the icon waits at its last place, while the label goes on showing the pointer.
    if (isOnPlane(event, dragOnSurfaces)) {
        m_DraggingIcon->setPosition({event.position, 0});
        m_DraggingIcon->setLocalEuler({0, 0, 15});
    }
    showPosition(event);
}

void DragHandeler::onDrag(const PointerEvent& event) {
    // There is no icon until a drag has begun inside a canvas.
    if (m_DraggingIcon) placeIcon(event);
    showDragging(*Draging, event);
}

void DragHandeler::onEndDrag(const PointerEvent& event) {
    showDragging(*DragEnd, event);
    if (m_DraggingIcon) m_DraggingIcon->setLocalRotation({});
}

}  // namespace game
