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
    void passFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase);

    std::map<std::pair<std::int64_t, std::int64_t>, int> touchIds_;  ///< By device and finger.
    int nextTouchId_ = 0;
};

/// Tells `input()` what the player's keyboard prints on its letter keys.
void readKeyboardLayout();

}  // namespace engine
