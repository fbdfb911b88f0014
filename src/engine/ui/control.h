#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

enum class ControlState { normal, hovered, pressed, disabled };

/// A widget that the player works. It catches the pointer, and is held by any number of fingers.
class Control : public Component, public PointerListener {
public:
    bool interactable = true;
    /// Each presses it while it shows and nothing covers it; of several controls, the topmost.
    /// Mouse buttons count only while the pointer is captured.
    std::vector<Key> keys;

    Signal<> pressed;   ///< The first finger came down.
    Signal<> released;  ///< The last one lifted, or the control was hidden while held.

    /// Interactable, and in no group that is not.
    bool usable() const;
    bool held() const { return holds_ > 0; }
    ControlState state() const;

    void onDisable() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override;

protected:
    /// A whole press, on a usable control.
    virtual void activate() {}

private:
    int holds_ = 0;
    int hovers_ = 0;
    bool clickDue_ = false;  ///< The press that just ended was this control's last.
};

/// A finger clicks it on lifting, a key on going down.
class Button : public Control {
public:
    Signal<> clicked;

protected:
    void activate() override { clicked(); }
};

/// A switch that each click turns over.
class Toggle final : public Control {
public:
    Signal<bool> changed;

    bool isOn() const { return on_; }
    /// Raises `changed` if it differs.
    void setOn(bool on);

private:
    void activate() override { setOn(!on_); }
    bool on_ = false;
};

}  // namespace engine
