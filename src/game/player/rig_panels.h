#pragma once

#include "engine/scene/object.h"

namespace game {

/// On a rig's control layout: takes its joystick away in levels where the rig may not move.
class PlayerSpecificUIControls : public engine::Component {
public:
    engine::Ref<engine::Object> joystick;  ///< May be null.
    engine::Ref<engine::Object> blocker;   ///< Keeps touches near the stick from turning the view.

    void showJoystick(bool show) {
        if (!joystick) return;
        joystick->setActive(show);
        if (blocker) blocker->setActive(show);
    }
};

/// On a rig's control layout: brings its joystick out when the briefing closes.
class JoystickEnabler : public engine::Component {
public:
    engine::Ref<engine::Object> joystick;

    void enableJoystick() { joystick->setActive(true); }
};

}  // namespace game
