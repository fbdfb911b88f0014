#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A key by its position, named for what a US keyboard has there; keyboard values are USB usage
/// numbers. Mouse buttons and wheel notches count as keys while the pointer is captured.
enum class Key {
    none = 0,
    // clang-format off
    a = 4, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9, digit0,
    enter, escape, backspace, tab, space,
    backquote = 53,
    f1 = 58, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    right = 79, left, down, up,
    leftControl = 224, leftShift, leftAlt,
    rightControl = 228, rightShift, rightAlt,
    mouseLeft = 240, mouseRight, mouseMiddle, wheelUp, wheelDown,
    // clang-format on
    count
};

/// What scripts call it: "W", "1", "Escape", "LeftShift", "MouseLeft". Empty for an unnamed key.
std::string keyName(Key key);
/// Ignores case.
std::optional<Key> keyNamed(std::string_view name);

/// A short text for a control to show, by the player's own layout: "Z" for `Key::w` in France.
std::string keyLabel(Key key);

}  // namespace engine
