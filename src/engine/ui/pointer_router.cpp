/*
 * Works out once a frame which objects the touches, the mouse and the keys concern, and calls the
 * listeners there. A touch updates what it hovers over, then starts, moves or ends a press, whose
 * two targets are found at landing: one for plain touches, one for drags. Presses of the mouse
 * share that path under an id of their own, and its hover and wheel are left alone by `routeMouse`
 * until such a press is over. Keys have no position: each goes to the topmost widget bound to it,
 * which is remembered until the key is let go or the widget is covered.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

/// Units that a finger must move before a widget above the pressed one takes it for a drag.
constexpr float dragThreshold = 14;

template <class Listener>
void tell(Ref<Object> object, void (Listener::*callback)(const PointerEvent&),
          const PointerEvent& event) {
    if (object) object->notify<Listener>([&](Listener& listener) { (listener.*callback)(event); });
}

PointerEvent keyEventOn(Object& object) {
    const Vec2 centre = object.require<Widget>().screenRect().centre();
    return {.position = centre, .pressPosition = centre, .fromKey = true, .over = object};
}

/// Null unless `key` is the back key, and the widget hears it.
BackKey* backKeyOn(const Widget& widget, Key key) {
    auto* back = key == Key::escape ? widget.object().get<BackKey>() : nullptr;
    return back && back->running() ? back : nullptr;
}

}  // namespace

void PointerRouter::route() {
    for (const Touch& touch : input().pointers()) routeTouch(touch);
    routeMouse();
    // Releases come before presses, so a key pressed in this call gets its up in the next one at
    // the earliest, even if it was only tapped.
    releaseKeys();
    for (int code = 0; code < static_cast<int>(Key::count); ++code) {
        if (input().wentDown(static_cast<Key>(code))) pressKey(static_cast<Key>(code));
    }
}

void PointerRouter::routeTouch(const Touch& touch) {
    lastPosition_ = touch.position;
    PointerEvent event{touch.position, touch.delta, touch.position};
    event.over = widgetAt(touch.position);
    hover(touch.id, event.over.get(), event);

    if (touch.phase == TouchPhase::began) {
        presses_[touch.id] = {touch.position, nearestListening<PointerListener>(event.over.get()),
                              nearestListening<DragListener>(event.over.get())};
        return tell(presses_[touch.id].target, &PointerListener::onPointerDown, event);
    }
    const auto found = presses_.find(touch.id);
    if (found == presses_.end()) return;

    Press& press = found->second;
    // What was hidden under a finger has lost it, even if it comes back.
    if (press.target && !press.target->active()) press.target = {};
    if (press.dragTarget && !press.dragTarget->active()) press.dragTarget = {};
    event.pressPosition = press.start;
    event.dragging = press.dragging;
    if (touch.delta != Vec2{}) drag(press, event);
    if (!touch.lifted()) return;

    lift(press, event, touch.phase == TouchPhase::cancelled);
    presses_.erase(found);
    // A lifted finger is over nothing, so its exit follows the up and the click. The mouse still
    // points somewhere, and `routeMouse` settles its hover next, now that its press is erased.
    if (touch.id != Touch::mouseId) hover(touch.id, nullptr, event);
}

void PointerRouter::drag(Press& press, PointerEvent& event) {
    if (!press.dragTarget) return;
    if (!press.dragging) {
        // A drag that stays with the pressed object, as on a slider, begins at the first movement.
        // Another object, such as a scroll view around a button, must wait for the threshold: at a
        // scale of 2, its 14 units are 28 pixels.
        const bool takesOver = press.target && press.target != press.dragTarget;
        if (takesOver) {
            if (distance(event.position, press.start) < dragThreshold * Canvas::scale()) return;
            // The target is emptied as it gets its up, so `lift` finds nobody to send a second up
            // or a click.
            tell(std::exchange(press.target, {}), &PointerListener::onPointerUp, event);
        }
        event.dragging = press.dragging = true;
        tell(press.dragTarget, &DragListener::onBeginDrag, event);
    }
    tell(press.dragTarget, &DragListener::onDrag, event);
}

void PointerRouter::lift(const Press& press, const PointerEvent& event, bool cancelled) {
    // Settled before the up is told, because that callback may change which objects listen.
    const bool stillOn = nearestListening<PointerListener>(event.over.get()) == press.target.get();
    tell(press.target, &PointerListener::onPointerUp, event);
    if (stillOn && !cancelled) tell(press.target, &PointerListener::onClick, event);
    if (press.dragging) tell(press.dragTarget, &DragListener::onEndDrag, event);
}

void PointerRouter::routeMouse() {
    const std::optional<Vec2> position = input().hover();
    if (position) lastPosition_ = *position;
    if (presses_.contains(Touch::mouseId)) return;

    const PointerEvent event{.position = lastPosition_,
                             .over = position ? widgetAt(*position) : nullptr};
    hover(Touch::mouseId, event.over.get(), event);
    if (input().wheel() == 0) return;
    if (Object* scrolled = nearestListening<WheelListener>(event.over.get())) {
        scrolled->notify<WheelListener>([](auto& listener) { listener.onWheel(input().wheel()); });
    }
}

void PointerRouter::hover(int pointer, Object* over, const PointerEvent& event) {
    const Ref<Object> entered = nearestListening<PointerListener>(over);
    // The new state is stored before anyone is told. Moving between two children of one listening
    // object changes nothing here, and so tells nothing.
    const Ref<Object> left = std::exchange(hovered_[pointer], entered);
    if (!entered) hovered_.erase(pointer);
    if (entered == left) return;
    tell(left, &PointerListener::onPointerExit, event);
    tell(entered, &PointerListener::onPointerEnter, event);
}

void PointerRouter::pressKey(Key key) {
    std::vector<Widget*> bound;
    forEachWidget([&](Widget& widget, const Surroundings&) {
        const auto* control = widget.object().get<Control>();
        const bool pressesControl = control && std::ranges::count(control->keys, key) > 0;
        if (pressesControl || backKeyOn(widget, key)) bound.push_back(&widget);
    });
    const auto topmost = std::find_if(bound.rbegin(), bound.rend(), [&](Widget* widget) {
        // A back key counts even where its widget is covered; a covered control is skipped, and
        // the next one below it is tried.
        return backKeyOn(*widget, key) || uncovered(*widget);
    });
    if (topmost == bound.rend()) return;
    if (BackKey* back = backKeyOn(**topmost, key)) {
        logFailures(back->pressed);
        return;
    }

    Object& object = (*topmost)->object();
    heldByKey_[key] = object;
    tell(object, &PointerListener::onPointerDown, keyEventOn(object));
}

void PointerRouter::releaseKeys() {
    std::erase_if(heldByKey_, [](const auto& entry) {
        const auto& [key, object] = entry;
        if (!object) return true;
        if (input().held(key) && uncovered(object->template require<Widget>())) return false;
        tell(object, &PointerListener::onPointerUp, keyEventOn(*object));
        return true;
    });
}

Vec2 pointerPosition() {
    return shared<PointerRouter>().lastPosition();
}

}  // namespace engine
