#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/shared.h"

namespace engine {

/// A finger on the screen, or the free mouse while its left button is down. It is listed from the
/// frame in which it began to the frame in which it ended, and those are never the same frame.
struct Touch {
    static constexpr int mouseId = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.

    bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// The devices as they stand in this frame.
class Input {
public:
    bool devKeys = false;  ///< Whether the developers' test keys are heard.
    /// What the player's keyboard layout prints on keys; see `keyLabel`.
    std::map<Key, std::string> layout;

    Input();

    /// Takes effect at the start of the next frame. However short a press, it lasts one frame.
    void post(InputEvent event) { queue_.push_back(event); }

    bool held(Key key) const { return keys_[index(key)]; }
    bool wentDown(Key key) const { return held(key) && !lastKeys_[index(key)]; }
    bool wentUp(Key key) const { return !held(key) && lastKeys_[index(key)]; }

    bool backWentDown() const { return wentDown(Key::escape); }
    bool backWentUp() const { return wentUp(Key::escape); }
    bool devKeyHeld(Key key) const { return devKeys && held(key); }
    bool devKeyWentDown(Key key) const { return devKeys && wentDown(key); }

    /// The fingers, oldest first.
    const std::vector<Touch>& touches() const { return touches_; }
    /// The fingers and the mouse: whatever can press a widget.
    std::vector<Touch> pointers() const;
    /// Where the mouse hovers; nothing while it is captured, or after a touch until it moves.
    std::optional<Vec2> hover() const;
    /// Whether the player last used the touch screen, and not the mouse or a key.
    bool byTouch() const { return byTouch_; }
    /// Notches in this frame, positive away from the player.
    float wheel() const { return wheel_; }
    /// Mouse counts in this frame, x right and y up; zero unless the pointer is captured.
    Vec2 look() const { return look_; }

    /// Call in every frame of play: the capture lapses after a frame in which nobody asks.
    void keepPointerCaptured() { captureAsked_ = true; }
    /// Call in every frame in which a panel needs the pointer. It overrules the above.
    void keepPointerFree() { freedomAsked_ = true; }
    bool pointerCaptured() const { return captured_; }

    bool focused() const { return focused_; }
    /// True for one frame. Every key has then gone up, and every touch is cancelled.
    bool lostFocus() const { return lostFocus_; }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::count)>;
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    void beginFrame();
    void updateCapture();
    /// False when the key has already changed in this frame.
    bool setKey(Key key, bool down);
    void releaseMouseButtons();
    /// Each is false for an event that must wait, because it would hide one of this frame's.
    /// Those behind it wait too, so that the order holds.
    bool apply(const KeyEvent& event);
    bool apply(const TouchEvent& event);
    bool apply(const MouseMoveEvent& event);
    bool apply(const WheelEvent& event);
    bool apply(const FocusEvent& event);

    std::vector<InputEvent> queue_;
    Keys keys_;
    Keys lastKeys_;
    std::vector<Touch> touches_;
    std::vector<Touch> mousePress_;  ///< One at most.
    Vec2 mouse_;
    Vec2 look_;
    float wheel_ = 0;
    bool hovering_ = false;
    bool byTouch_ = false;
    bool captureAsked_ = false;
    bool freedomAsked_ = false;
    bool captured_ = false;
    bool focused_ = true;
    bool lostFocus_ = false;
};

inline Input& input() {
    return shared<Input>();
}

}  // namespace engine
