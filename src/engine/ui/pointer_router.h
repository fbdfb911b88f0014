#pragma once

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Brings each frame's touches, mouse and keys to the widgets that they are meant for.
class PointerRouter {
public:
    void route();
    Vec2 lastPosition() const { return lastPosition_; }

private:
    /// A finger from landing to lifting.
    struct Press {
        Vec2 start;
        Ref<Object> target;
        Ref<Object> dragTarget;
        bool dragging = false;
    };

    void routeTouch(const Touch& touch);
    void drag(Press& press, PointerEvent& event);
    void lift(const Press& press, const PointerEvent& event, bool cancelled);
    void routeMouse();
    void hover(int pointer, Object* over, const PointerEvent& event);
    void pressKey(Key key);
    void releaseKeys();

    std::map<int, Press> presses_;
    std::map<int, Ref<Object>> hovered_;
    std::map<Key, Ref<Object>> heldByKey_;
    Vec2 lastPosition_;
};

}  // namespace engine
