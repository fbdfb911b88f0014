/*
 * Turns SDL's window events into `input()` events, with positions in screen pixels counted from
 * the bottom left. `pass` picks the branch: keys, wheel and movement are posted at once, while
 * buttons and fingers go through helpers that keep state between events. `regainFocus` and
 * `passButton` share two button masks, so that a button let go over another window still gives a
 * press and a release at its next click.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

/// From fractions of the window, counted from its top left.
Vec2 toPixels(Vec2 fraction) {
    // At a screen size of 800 by 600, (0.25, 0.25) becomes (200, 450).
    return Vec2{fraction.x, 1 - fraction.y} * screen().size();
}

Key toKey(SDL_Scancode scancode) {
    // Both special cases must come before the cast: keypad Enter lies within the range and would
    // become a key of its own, and Back lies beyond it and would become none.
    if (scancode == SDL_SCANCODE_AC_BACK) return Key::escape;
    if (scancode == SDL_SCANCODE_KP_ENTER) return Key::enter;
    return scancode <= SDL_SCANCODE_RALT ? static_cast<Key>(scancode) : Key::none;
}

Key buttonKey(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return Key::mouseLeft;
    if (button == SDL_BUTTON_RIGHT) return Key::mouseRight;
    return button == SDL_BUTTON_MIDDLE ? Key::mouseMiddle : Key::none;
}

}  // namespace

void WindowInput::pass(const SDL_Event& event, Vec2 windowSize) {
    const auto moveMouse = [&](Vec2 point, Vec2 counts) {
        // The half aims at the pixel's centre: in a window 100 wide, 0 gives 0.005 and 99 gives
        // 0.995, so neither touches the edge.
        input().post(MouseMoveEvent{toPixels((point + 0.5f) / windowSize), counts});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its press, and only the first is passed on.
            if (event.key.repeat) return;
            return input().post(KeyEvent{toKey(event.key.keysym.scancode), event.key.state != 0});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves first, so that the button's event follows the position at which it
            // happened.
            moveMouse({event.button.x, event.button.y}, {});
            return passButton(event.button.button, event.button.state != 0);
        case SDL_MOUSEMOTION:
            // SDL counts y downwards, hence the minus.
            return moveMouse({event.motion.x, event.motion.y},
                             {event.motion.xrel, -event.motion.yrel});
        case SDL_MOUSEWHEEL:
            return input().post(WheelEvent{static_cast<float>(event.wheel.y)});
        case SDL_FINGERDOWN:
            return passFinger(event.tfinger, TouchPhase::began);
        case SDL_FINGERMOTION:
            return passFinger(event.tfinger, TouchPhase::moved);
        case SDL_FINGERUP:
            return passFinger(event.tfinger, TouchPhase::ended);
        case SDL_KEYMAPCHANGED:
            return readKeyboardLayout();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) regainFocus();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().post(FocusEvent{false});
            return;
        default:
            return;
    }
}

void WindowInput::regainFocus() {
    // Held as far as the events told, but not held now. With the left button (bit 1) down before
    // and nothing pressed now, 1 & ~0 marks it.
    liftedElsewhere_ = buttonsDown_ & ~SDL_GetGlobalMouseState(nullptr, nullptr);
    input().post(FocusEvent{true});
}

void WindowInput::passButton(std::uint8_t button, bool down) {
    const Key key = buttonKey(button);
    if (key == Key::none) return;
    const std::uint32_t bit = SDL_BUTTON(button);
    // SDL still takes such a button for held, so of its next click it reports only the release.
    if (!down && (liftedElsewhere_ & bit)) input().post(KeyEvent{key, true});
    // One event settles the button, so the added press is posted once at most.
    liftedElsewhere_ &= ~bit;
    buttonsDown_ = down ? buttonsDown_ | bit : buttonsDown_ & ~bit;
    input().post(KeyEvent{key, down});
}

void WindowInput::passFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // A known finger keeps its number; a new one is entered and then numbered, even if its first
    // event is a movement.
    const auto [entry, isNew] = touchIds_.try_emplace({finger.touchId, finger.fingerId});
    if (isNew) entry->second = nextTouchId_++;
    input().post(TouchEvent{entry->second, phase, toPixels({finger.x, finger.y})});
    if (phase == TouchPhase::ended) touchIds_.erase(entry);
}

void readKeyboardLayout() {
    for (int number = SDL_SCANCODE_A; number <= SDL_SCANCODE_Z; ++number) {
        const auto scancode = static_cast<SDL_Scancode>(number);
        // The scancode names a place on the keyboard and the keycode what it prints there: on a
        // French layout the place of Q gives "A".
        input().layout[toKey(scancode)] = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
    }
}

}  // namespace engine
