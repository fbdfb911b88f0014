#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/input_event.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

/// Turns a window's events into those of `input()`.
class WindowInput {
public:
    /// `windowSize` is in the desktop's units, as the mouse's positions are.
    void pass(const SDL_Event& event, Vec2 windowSize);

private:
    void regainFocus();
    void passButton(std::uint8_t button, bool down);
    void passFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase);

    std::map<std::pair<std::int64_t, std::int64_t>, int> touchIds_;  ///< By device and finger.
    int nextTouchId_ = 0;
    std::uint32_t buttonsDown_ = 0;      ///< One bit for each mouse button, as SDL numbers them.
    std::uint32_t liftedElsewhere_ = 0;  ///< Those let go while another window had the focus.
};

/// Tells `input()` what the player's keyboard prints on its letter keys.
void readKeyboardLayout();

}  // namespace engine
