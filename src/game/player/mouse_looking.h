#pragma once

#include "game/player/touch_look.h"

namespace game {

class PlayerControllerMain;

/// The soldier's look: turns its own object across, and `root`, or its own object too, up and down.
class MouseLooking : public TouchLook {
public:
    engine::Ref<engine::Object> root;  ///< May be null.

    MouseLooking() : TouchLook({.leastTurn = 2}) {}

    /// Starts measuring the drag from the touch that the hub's `touchIndex` names, if it is down.
    void setControllerPositionTemp();

    void onStart() override;
    /// On the soldier, a drag turns the other way up in third person.
    void onLateFrame() override;

private:
    void turn(engine::Quat across, engine::Quat up) override;

    engine::Ref<PlayerControllerMain> pMain;
};

/// The look of the soldier's body, whose `rotationY` is the soldier's look angle.
class MouseLookingTPS : public TouchLook {
public:
    engine::Ref<engine::Object> root;       ///< Turned across, when there is a `SpineBone`.
    engine::Ref<engine::Object> SpineBone;  ///< Turned up and down. May be null.
    bool Operate = false;                   ///< False: it keeps its angles, and turns nothing.
    bool canTouch = false;                  ///< It is following a finger.

    MouseLookingTPS()
        : TouchLook({.smoothing = 0.6f, .deadZone = 1.4f, .hearsLaterTouches = true}) {}

    /// Applies its own `settingsSensitivity`, not the stored one.
    void setSettingsSensitivity() override { applySensitivity(); }

private:
    void turn(engine::Quat across, engine::Quat up) override;
    void onFinger(bool down) override { canTouch = down; }
};

/// The look of a mounted weapon. It listens only while its rig is the live one.
class MouseLookingMachine : public TouchLook {
public:
    int machineId = 0;                    ///< Its rig, 1 to 4.
    bool bothAxis = true;                 ///< False: its own object turns only up and down.
    engine::Ref<engine::Object> forRoot;  ///< Without `bothAxis`, turned across. May be null.

    MouseLookingMachine() : TouchLook({.skipsLeftEdge = true}) {}

private:
    bool isListening() const override;
    void turn(engine::Quat across, engine::Quat up) override;
};

}  // namespace game
