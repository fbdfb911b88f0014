#pragma once

#include <array>

#include "engine/input/key.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

class Widget;

/// An on-screen stick, worked by a finger or by four keys. It writes two virtual axes.
class Joystick final : public Component, public PointerListener, public DragListener {
public:
    std::string horizontalAxis;  ///< Written from -1 at the left to 1 at the right.
    std::string verticalAxis;    ///< Written from -1 at the bottom to 1 at the top.
    /// Up, left, down and right; they work while nothing covers the stick.
    std::array<Key, 4> keys{Key::w, Key::a, Key::s, Key::d};
    Ref<Widget> knob;   ///< A centred child. May be null.
    float travel = 90;  ///< Units from the centre to full tilt.

    Signal<Vec2> moved;  ///< In every frame that it is tilted.
    Signal<> moveEnded;  ///< Also when it is hidden while tilted.

    /// No longer than 1.
    Vec2 tilt() const { return tilt_; }

    void onFrame() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    Vec2 keyTilt() const;
    void setTilt(Vec2 tilt);

    Vec2 fingerTilt_;
    Vec2 tilt_;
    bool touched_ = false;
};

}  // namespace engine
