#pragma once

#include <variant>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// A key or a mouse button.
struct KeyEvent {
    Key key = Key::none;
    bool down = true;
};

struct TouchEvent {
    int id = 0;  ///< 0 or more; the same from the finger's landing to its lifting.
    TouchPhase phase = TouchPhase::began;
    Vec2 position;  ///< Pixels from the bottom left.
};

struct MouseMoveEvent {
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 counts;    ///< Raw movement, x right and y up.
};

struct WheelEvent {
    float notches = 0;  ///< Positive away from the player.
};

struct FocusEvent {
    bool focused = true;
};

/// Everything that a window, the driver or a test can tell the game about its devices.
using InputEvent = std::variant<KeyEvent, TouchEvent, MouseMoveEvent, WheelEvent, FocusEvent>;

}  // namespace engine
