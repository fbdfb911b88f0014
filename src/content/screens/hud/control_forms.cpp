/*
 * Lets the on-screen controls switch between a form for fingers and one for mouse and keys.
 * DeviceWatcher asks the input which device is in use and calls back when the answer changes; the
 * place, scale, key caps and opacity of widgets all hang on that call. The round buttons, the
 * stick and the ammunition plate are built in their finger form first and then passed through
 * placeForKeys. The two bind functions at the end turn a control's press and release into a toggle
 * or a virtual button with a minimum hold.
 */
#include "content/screens/hud/control_forms.h"

#include <functional>
#include <optional>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/player/rig_panels.h"

namespace content {

using namespace engine;

namespace {

/// Reports whether the player uses touch, as it is shown and whenever that changes.
class DeviceWatcher final : public Component {
public:
    std::function<void(bool byTouch)> changed;

    // Checks at once, without waiting for the late frame. `changed` must be set by the first
    // check, because calling an empty std::function throws.
    void onEnable() override { onLateFrame(); }
    void onLateFrame() override {
        const bool byTouch = input().byTouch();
        // The empty optional differs from both true and false, so the first check reports
        // whichever device is in use. Later checks report only a switch.
        if (std::exchange(byTouch_, byTouch) != byTouch) changed(byTouch);
    }

private:
    std::optional<bool> byTouch_;
};

class LingeringButton final : public Component {
public:
    std::string name;
    float atLeast = 0;

    void press() {
        // Without this, the lift left over from an earlier release could cut a quick second press
        // short.
        cancelCalls();
        pressedAt_ = now();
        virtualInput().setButton(name, true);
    }
    // With `atLeast` 0.2, a press at 10.0 released at 10.05 is lifted 0.15 seconds later. After a
    // longer press the delay comes out negative, as the minimum has already passed.
    void release() { callAfter("lift", pressedAt_ + atLeast - now(), &LingeringButton::lift); }
    // A widget that is hidden in mid-press must not leave its virtual button held down.
    void onDisable() override { lift(); }

private:
    void lift() { virtualInput().setButton(name, false); }

    float pressedAt_ = 0;
};

/// The place of hint number `index`, from 0, in two small rows at the bottom left.
Placement keyHint(int index) {
    constexpr int perRow = 5;
    constexpr Vec2 first{190, 142};
    // Wide enough for two long key caps side by side, and tall enough that a count on a button of
    // the lower row stays clear of the key cap above it.
    constexpr Vec2 pitch{88, -84};
    // Index 7 gives column 7 % 5 = 2 and row 7 / 5 = 1, so its centre is at (190 + 176, 142 - 84)
    // = (366, 58). Index 10 would start a third row at y = -26, below the corner.
    return Placement::centredAt(anchor::bottomLeft, {68, 68},
                                first + pitch * Vec2(index % perRow, index / perRow));
}

}  // namespace

void placeForKeys(Object& widget, const Placement& byKeys, float scale) {
    auto& frame = widget.require<Widget>();
    // The finger place is whatever the widget has at this moment, so set it before calling this
    // function.
    widget.add<DeviceWatcher>().changed = [&frame, byKeys, scale,
                                           byFingers = frame.placement()](bool byTouch) {
        frame.place(byTouch ? byFingers : byKeys);
        frame.object().setLocalScale(Vec3{byTouch ? 1 : scale});
    };
    showKeyCapsForKeys(widget);
}

void showKeyCapsForKeys(Object& widget) {
    widget.add<DeviceWatcher>().changed = [&widget](bool byTouch) {
        // Looks at direct children only, and finds the caps by the exact name "Key".
        for (Object* part : widget.children()) {
            if (part->name == "Key") part->setActive(!byTouch);
        }
    };
}

void fadeForKeys(Object& layout) {
    auto& group = layout.add<CanvasGroup>();
    layout.add<DeviceWatcher>().changed = [&group](bool byTouch) {
        group.alpha = byTouch ? 1 : 0.78f;
    };
}

Placement leftThumb(Vec2 fromCorner, float size) {
    return Placement::centredAt(anchor::bottomLeft, Vec2{size}, fromCorner);
}

Placement rightThumb(Vec2 fromCorner, float size) {
    // Negating x mirrors the offset: {240, 240} becomes 240 to the left of the right corner and
    // 240 up.
    return Placement::centredAt(anchor::bottomRight, Vec2{size}, fromCorner * Vec2{-1, 1});
}

Button& ButtonRow::add(std::string name, const kit::ButtonLook& look) {
    Button& button = kit::hudButton(parent_, std::move(name), look);
    placeForKeys(button.object(), keyHint(count_++));
    return button;
}

Joystick& addStick(Object& layout, Object& controls) {
    // Spans 0 to 480 from the corner both ways, while the stick spans 100 to 400, so a touch that
    // just misses the stick still lands on the blocker.
    Object& blocker = kit::group(controls, "JoystickBlocker", leftThumb({240, 240}, 480));
    blocker.require<Widget>().catchesPointer = true;

    Joystick& stick = kit::joystick(controls, "Joystick", leftThumb({250, 250}, 300));
    placeForKeys(stick.object(), leftThumb({86, 96}, 76));
    placeForKeys(stick.knob->object(), kit::sized({}));

    auto& panel = layout.add<game::PlayerSpecificUIControls>();
    panel.joystick = stick.object();
    panel.blocker = blocker;
    return stick;
}

Object& addAmmunitionPlate(Object& layout) {
    constexpr Vec2 size{ammunitionPlateWidth, 88};
    Object& plate = kit::picture(layout, "Ammunition", theme::plate::hud,
                                 Placement::at(anchor::bottom, size, {0, 42}))
                        .object();
    placeForKeys(plate, Placement::at(anchor::bottomRight, size, {-theme::padding, theme::padding}),
                 1);
    kit::icon(plate, "ammo", Placement::leftStrip(52, 20), theme::amber);
    return plate;
}

// The press toggles at once, and the release may toggle back. Let go after 0.2 seconds, the state
// stays; after 1 second with keys, it is undone, provided `isOn` is still true. If the press
// itself switched it off, the release does nothing. `isOn` is captured by reference and read at
// release, so it has to outlive the connection.
void bindHoldOrToggle(Control& control, Component& owner, const bool& isOn,
                      const kit::Action& toggle) {
    constexpr float longestClick = 0.3f;  // Seconds.
    // Shared, because the press handler writes the time and the release handler reads it after
    // this function has returned.
    const auto pressedAt = std::make_shared<float>();
    control.pressed.connect(owner, [toggle, pressedAt] {
        *pressedAt = gameTime().realNow();
        toggle();
    });
    control.released.connect(owner, [&isOn, toggle, pressedAt] {
        const bool wasHeld = gameTime().realNow() - *pressedAt > longestClick;
        if (wasHeld && isOn && !input().byTouch()) toggle();
    });
}

void bindLingeringButton(Control& control, std::string name, float atLeast) {
    auto& button = control.object().add<LingeringButton>();
    button.name = std::move(name);
    button.atLeast = atLeast;
    control.pressed.connect(button, [&button] { button.press(); });
    control.released.connect(button, [&button] { button.release(); });
}

}  // namespace content
