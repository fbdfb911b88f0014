#pragma once

#include "engine/scene/object.h"

namespace game {

class weaponselector;

/// The part of the first-person rig's HUD that hands out free rounds and hides the joystick.
class NewFPSWeaponsUIController : public engine::Component {
public:
    engine::Ref<weaponselector> wSelector;  ///< Found in the scene when null.
    int ammoCount = 10;
    engine::Ref<engine::Object> joystick;  ///< May be null.

    void AddAmoos();
    void ShowJoystick(bool val) {
        if (joystick) joystick->setActive(val);
    }

    void onStart() override;
};

}  // namespace game
