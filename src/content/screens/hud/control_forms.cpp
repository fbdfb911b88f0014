#include "content/screens/hud/control_forms.h"

#include <functional>
#include <optional>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace content {

using namespace engine;

namespace {

/// Reports whether the player uses touch, as it is shown and whenever that changes.
class DeviceWatcher final : public Component {
public:
    std::function<void(bool byTouch)> changed;

    void onEnable() override { onLateFrame(); }
    void onLateFrame() override {
        const bool byTouch = input().byTouch();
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
        cancelCalls();
        pressedAt_ = now();
        virtualInput().setButton(name, true);
    }
    void release() { callAfter("lift", pressedAt_ + atLeast - now(), &LingeringButton::lift); }
    void onDisable() override { lift(); }

private:
    void lift() { virtualInput().setButton(name, false); }

    float pressedAt_ = 0;
};

}  // namespace

void placeForKeys(Object& widget, const Placement& byKeys, float scale) {
    auto& frame = widget.require<Widget>();
    widget.add<DeviceWatcher>().changed = [&frame, byKeys, scale,
                                           byFingers = frame.placement()](bool byTouch) {
        frame.place(byTouch ? byFingers : byKeys);
        frame.object().setLocalScale(Vec3{byTouch ? 1 : scale});
        for (Object* part : frame.object().children()) {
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

Placement keyHint(int index) {
    constexpr int perRow = 5;
    constexpr Vec2 first{190, 142};
    constexpr Vec2 pitch{76, -74};
    return Placement::centredAt(anchor::bottomLeft, {68, 68},
                                first + pitch * Vec2(index % perRow, index / perRow));
}

void bindLingeringButton(Control& control, std::string name, float atLeast) {
    auto& button = control.object().add<LingeringButton>();
    button.name = std::move(name);
    button.atLeast = atLeast;
    control.pressed.connect(button, [&button] { button.press(); });
    control.released.connect(button, [&button] { button.release(); });
}

}  // namespace content
