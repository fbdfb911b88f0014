/*
 * Turns queued device events into a state that holds still for a frame. At the input phase,
 * `beginFrame` ages the old state, settles the mouse capture and then applies events in order. It
 * stops at the first one that would hide a change already made in this frame; that event and those
 * behind it stay queued. The mouse buttons act as keys while captured, and the left one as a touch
 * while free.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/platform/application.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

bool isMouseButton(Key key) {
    return key >= Key::mouseLeft && key <= Key::mouseMiddle;
}

/// Forgets the touches that lifted in the last frame, and puts the others at rest.
void age(std::vector<Touch>& touches) {
    std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
}

/// False when the event must wait for the next frame.
bool track(std::vector<Touch>& touches, const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::began) {
            touches.push_back({.id = event.id, .position = event.position});
        }
        // An unknown finger's moves and lifts are used up without effect, as are mouse moves with
        // no button down.
        return true;
    }
    // A new touch shows as begun for a whole frame before it moves or lifts, and a lifted one must
    // be aged away before its id can begin again.
    if (touch->phase == TouchPhase::began || touch->lifted()) return false;
    if (event.phase == TouchPhase::began) return true;

    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    return true;
}

void cancel(std::vector<Touch>& touches) {
    // A touch that began in this frame is dropped unseen; the others stay listed as cancelled
    // until the next `age`.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::began; });
    for (Touch& touch : touches) {
        if (!touch.lifted()) touch.phase = TouchPhase::cancelled;
    }
}

}  // namespace

Input::Input() {
    Engine::current().on(Phase::input, [this] { beginFrame(); });
}

std::vector<Touch> Input::pointers() const {
    std::vector<Touch> all = touches_;
    all.insert(all.end(), mousePress_.begin(), mousePress_.end());
    return all;
}

std::optional<Vec2> Input::hover() const {
    if (captured_ || !hovering_) return std::nullopt;
    return mouse_;
}

void Input::beginFrame() {
    // Copied before anything changes: `wentDown`, `wentUp` and `setKey` all compare against it.
    // The wheel keys, cleared next, thus go up one frame after they went down.
    lastKeys_ = keys_;
    keys_[index(Key::wheelUp)] = keys_[index(Key::wheelDown)] = false;
    age(touches_);
    age(mousePress_);
    look_ = {};
    wheel_ = 0;
    lostFocus_ = false;
    updateCapture();

    // The search does the work: it applies each event and halts at the first refusal.
    const auto waiting = std::ranges::find_if_not(queue_, [this](const InputEvent& event) {
        return std::visit([this](const auto& kind) { return apply(kind); }, event);
    });
    queue_.erase(queue_.begin(), waiting);

    if (application().suspended()) keys_.reset();
}

void Input::updateCapture() {
    const bool wanted = captureAsked_ && !freedomAsked_ && focused_ && !application().suspended();
    captureAsked_ = freedomAsked_ = false;
    if (wanted == captured_) return;
    captured_ = wanted;
    // A button's meaning changes with the capture, so a press under the old meaning must not
    // linger.
    releaseMouseButtons();
}

bool Input::setKey(Key key, bool down) {
    // Refuses a second change in one frame. If a key was up and goes down and up at once, the
    // release waits, and passes in the next frame, when `lastKeys_` has it down.
    if (held(key) != down && held(key) != lastKeys_[index(key)]) return false;
    keys_[index(key)] = down;
    return true;
}

void Input::releaseMouseButtons() {
    for (const Key button : {Key::mouseLeft, Key::mouseRight, Key::mouseMiddle}) {
        keys_[index(button)] = false;
    }
    cancel(mousePress_);
}

bool Input::apply(const KeyEvent& event) {
    byTouch_ = false;
    if (event.key <= Key::none || event.key >= Key::count) return true;
    if (captured_ || !isMouseButton(event.key)) return setKey(event.key, event.down);
    if (event.key != Key::mouseLeft) return true;
    const TouchPhase phase = event.down ? TouchPhase::began : TouchPhase::ended;
    return track(mousePress_, {Touch::mouseId, phase, mouse_});
}

bool Input::apply(const TouchEvent& event) {
    byTouch_ = true;
    hovering_ = false;
    return track(touches_, event);
}

bool Input::apply(const MouseMoveEvent& event) {
    byTouch_ = false;
    if (captured_) {
        look_ += event.counts;
        return true;
    }
    // A refused move comes back in the next frame, so `mouse_` must not change before this check.
    if (!track(mousePress_, {Touch::mouseId, TouchPhase::moved, event.position})) return false;
    mouse_ = event.position;
    hovering_ = true;
    return true;
}

bool Input::apply(const WheelEvent& event) {
    wheel_ += event.notches;
    // Notches that come faster than frames are dropped, rather than replayed after the hand stops.
    if (captured_ && event.notches != 0) {
        setKey(event.notches > 0 ? Key::wheelUp : Key::wheelDown, true);
    }
    return true;
}

bool Input::apply(const FocusEvent& event) {
    focused_ = event.focused;
    if (focused_) return true;
    lostFocus_ = true;
    captured_ = hovering_ = false;
    // `lastKeys_` is left alone, so keys held in the last frame now report `wentUp`.
    keys_.reset();
    cancel(touches_);
    cancel(mousePress_);
    return true;
}

}  // namespace engine
