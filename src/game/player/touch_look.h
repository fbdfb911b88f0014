#pragma once

#include "engine/scene/object.h"
#include "game/core/look_sensitivity.h"

namespace engine {
struct Touch;
}

namespace game {

/// Turns the view by a dragged finger, while the level is being played. The captured mouse is one
/// more finger, which is always down, has no place on the screen and is never smoothed.
class TouchLook : public engine::Component, public SensitivityFollower {
public:
    /// Degrees for each pixel of drag and second of the frame. Set it before the start.
    float sensitivityX = 1;
    float sensitivityY = 1;  ///< Follows `sensitivityX`.
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    float rotationX = 0;  ///< Degrees to the right.
    float rotationY = 0;  ///< Degrees up.
    int dir = 1;          ///< 1: dragging down raises `rotationY`. -1: dragging up does.
    int mouseDir = 1;     ///< 1: moving the mouse away from the player raises it.
    float settingsSensitivity = 1;
    /// A finger that comes down later, on the stick or the trigger, never takes the look over.
    bool keepsItsFinger = false;
    float magnification = 1;  ///< Of a zoomed view, which turns that much more slowly.

    void setSettingsSensitivity() override;
    /// Takes the object's local rotation as the one that turns start from.
    void SetOriginalRot();
    /// Kicks the view up by `val` degrees, which then fade.
    void Stun(float val) { stunY = val; }
    /// Wraps an angle beyond a full turn once, and limits it.
    static float ClampAngle(float angle, float min, float max);

    void onStart() override;
    void onFrame() override;

protected:
    /// How the looks differ in following a finger. Lengths are pixels.
    struct Feel {
        float smoothing = 0.5f;          ///< The share of the way to the finger covered in a frame.
        float deadZone = 0;              ///< A shorter drag is left to build up.
        float leastTurn = 0;             ///< A shorter drag is used up without turning the view.
        bool skipsLeftEdge = false;      ///< Touches at the very left of the screen are not heard.
        bool hearsLaterTouches = false;  ///< A new finger takes over from an older one.
    };

    explicit TouchLook(const Feel& feel) : feel_(feel) {}

    virtual bool isListening() const { return true; }
    /// Gives the objects their two turns.
    virtual void turn(engine::Quat across, engine::Quat up) = 0;
    virtual void onFinger(bool /*down*/) {}

    /// Limits `settingsSensitivity`, and scales the designer's sensitivity by it.
    void applySensitivity();
    /// Starts measuring the drag from that touch.
    void jumpTo(const engine::Touch& touch);

    /// Each sets a local rotation to `originalRotation` times `by`, and keeps only some angles.
    void turnAcross(engine::Object& turned, engine::Quat by) const;
    void turnUp(engine::Object& turned, engine::Quat by) const;
    void turnBothWays(engine::Object& turned, engine::Quat by) const;

    engine::Quat originalRotation;

private:
    /// Both are false when the frame's turn is not to be applied.
    bool followTouches();
    bool drag(const engine::Touch& touch);
    void followMouse();
    void applyAngles();

    Feel feel_;
    float designedSensitivity_ = 0;  ///< `sensitivityX` before any setting; 0 until it is taken.
    float rotationXtemp = 0;         ///< As last applied.
    float rotationYtemp = 0;
    float stunY = 0;
    engine::Vec2 controllerPositionTemp;  ///< The smoothed finger, in pixels from the top left.
    engine::Vec2 controllerPositionNext;
    int index = -1;  ///< The tracked finger's place among the touches.
};

}  // namespace game
