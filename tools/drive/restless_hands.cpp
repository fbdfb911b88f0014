/*
 * Each call of fidget flips one random key and, by separate chances, swings the mouse, moves a
 * finger, lets everything go or blinks the window focus. The two sets remember what is down, so
 * that a second toggle releases a key and letGo can end every press still open.
 */
#include "restless_hands.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"

namespace drive {

using namespace engine;

namespace {

/// The keys of walking, and those of every control that is shown, but for the back key.
std::vector<Key> keysInUse() {
    std::vector<Key> keys{Key::w, Key::a, Key::s, Key::d, Key::mouseLeft, Key::mouseRight};
    for (const Control* control : scene().findAll<Control>()) {
        keys.insert(keys.end(), control->keys.begin(), control->keys.end());
    }
    std::erase(keys, Key::escape);
    return keys;
}

}  // namespace

void RestlessHands::fidget() {
    const std::vector<Key> keys = keysInUse();
    toggle(random_.pick(keys));
    if (random_.chance(0.5f)) {
        const Vec2 counts{random_.range(-400.0f, 400.0f), random_.range(-100.0f, 100.0f)};
        input().post(MouseMoveEvent{screen().size() * 0.5f, counts});
    }
    if (random_.chance(0.1f)) moveFinger(random_.range(1, 4));
    if (random_.chance(0.05f)) letGo();
    if (random_.chance(0.005f)) {
        // The loss comes first and the return follows at once, so the last event posted leaves the
        // window focused.
        for (const bool focused : {false, true}) input().post(FocusEvent{focused});
    }
}

void RestlessHands::letGo() {
    // The exchange empties the set, so the next toggle of any of these keys counts as a press
    // again.
    for (const Key key : std::exchange(heldKeys_, {})) input().post(KeyEvent{key, false});
    for (const int id : std::exchange(fingers_, {})) {
        input().post(TouchEvent{id, TouchPhase::cancelled});
    }
}

void RestlessHands::toggle(Key key) {
    // A wheel key has no release, so it never enters heldKeys_.
    if (key == Key::wheelUp || key == Key::wheelDown) {
        return input().post(WheelEvent{key == Key::wheelUp ? 1.0f : -1.0f});
    }
    const bool down = heldKeys_.insert(key).second;
    if (!down) heldKeys_.erase(key);
    input().post(KeyEvent{key, down});
}

void RestlessHands::moveFinger(int id) {
    // Only an id that is new to the set begins a touch.
    const TouchPhase phase = fingers_.insert(id).second ? TouchPhase::began : TouchPhase::moved;
    input().post(TouchEvent{id, phase, Vec2{random_.value(), random_.value()} * screen().size()});
}

}  // namespace drive
