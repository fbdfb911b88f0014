/*
 * Turns finger drags and mouse motion into two clamped angles, and hands them to a derived look as
 * rotations. Each frame the finger, where touch is in use, sets the angles from those last
 * applied; the mouse then adds to them, and applyAngles limits, stores and shows them. A finger
 * drag is measured from a smoothed anchor point, not from where the finger was last. When
 * followTouches returns false, nothing after it runs in that frame, so the mouse is not read
 * either.
 */
#include "game/player/touch_look.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "game/core/constants.h"
#include "game/core/game_controller.h"
#include "game/core/utils1.h"
#include "game/level/game_scene_controller.h"
#include "game/player/look_pad.h"

namespace game {

using namespace engine;

namespace {

Vec2 fromTopLeft(const Touch& touch) {
    // Touches count upwards from the bottom edge: on a screen 1080 high, a touch at y 1000 becomes
    // 80.
    return {touch.position.x, screen().size().y - touch.position.y};
}

bool isAtLeftEdge(const Touch& touch) {
    const float width = screen().size().x;
    // A strip of about 2.4% of the width. At 1920 it is 960 - 914.3, so touches left of about 45.7
    // pixels.
    return touch.position.x < std::floor(width / 2) - width / 2.1f;
}

}  // namespace

void TouchLook::setSettingsSensitivity() {
    settingsSensitivity = Constants::getSensitivity();
    applySensitivity();
}

void TouchLook::applySensitivity() {
    // The designer's value is taken once, so later settings do not multiply up. With 2 designed, a
    // setting of 0.5 gives 1, and a later setting of 1 gives 2 again.
    if (designedSensitivity_ == 0) designedSensitivity_ = sensitivityX;
    settingsSensitivity = limitedSensitivity(settingsSensitivity);
    sensitivityX = designedSensitivity_ * settingsSensitivity;
}

void TouchLook::SetOriginalRot() {
    // A turn that has been made already would be counted twice.
    if (rotationXtemp == 0 && rotationYtemp == 0) originalRotation = object().localRotation();
}

float TouchLook::ClampAngle(float angle, float min, float max) {
    return Utils1::ClampAngle(angle, min, max);
}

void TouchLook::onStart() {
    if (auto* body = object().get<Rigidbody>()) body->freezeRotation = true;
    originalRotation = object().localRotation();
    callAfter("SetOriginalRot", 2, &TouchLook::SetOriginalRot);
    setSettingsSensitivity();
}

void TouchLook::onFrame() {
    const GameSceneController* level = hub().gameSceneController.get();
    if ((level && !level->isPlaying()) || !isListening()) return;
    input().keepPointerCaptured();

    const bool byFinger = hub().canTouch;
    // The index is a place in the list, not a finger's identity, so it means nothing once the list
    // is empty.
    if (!byFinger || input().touches().empty()) index = -1;
    if (!byFinger && !input().pointerCaptured()) return;

    sensitivityY = sensitivityX;
    // The kick loses a twentieth in each frame that gets here: 10, 9.5, 9.025.
    stunY -= stunY / 20;
    if (byFinger && !followTouches()) return;
    followMouse();
    applyAngles();
}

bool TouchLook::followTouches() {
    const std::vector<Touch>& touches = input().touches();
    for (int place = 0; place < std::ssize(touches); ++place) {
        const Touch& touch = touches[place];
        if (feel_.skipsLeftEdge && isAtLeftEdge(touch)) continue;
        if (touch.phase == TouchPhase::began) {
            // The anchor moves to the new finger first. Measured from the old anchor, the view
            // would jump by the distance between the two.
            jumpTo(touch);
            index = place;
            onFinger(true);
        } else if (place == index) {
            if (!drag(touch)) return false;
            // Leaving the loop here keeps touches further down the list from being seen as new and
            // taking over.
            if (keepsItsFinger || !feel_.hearsLaterTouches) break;
        }
    }
    // A lone finger that is not the tracked one is taken up without a turn, as the anchor starts
    // on it.
    if (touches.size() == 1 && index != 0) {
        jumpTo(touches.front());
        index = 0;
    }
    return true;
}

bool TouchLook::drag(const Touch& touch) {
    controllerPositionNext = fromTopLeft(touch);
    const Vec2 delta = controllerPositionNext - controllerPositionTemp;
    // The anchor stays put here, so a slow drag adds up over frames until it passes the dead zone.
    // A lifted finger gets through however short its drag.
    if (length(delta) < feel_.deadZone && !touch.lifted()) return false;

    const Vec2 pull = delta * deltaTime() / magnification;
    rotationX = rotationXtemp + pull.x * sensitivityX;
    rotationY = rotationYtemp + pull.y * static_cast<float>(dir) * sensitivityY;
    // The anchor only closes part of the gap, so the turn eases out. With smoothing 0.5, an anchor
    // at 100 and a finger at 110 give a drag of 10, then 5, then 2.5 while the finger rests.
    controllerPositionTemp = lerp(controllerPositionTemp, controllerPositionNext, feel_.smoothing);

    if (touch.lifted()) {
        onFinger(false);
        const std::vector<Touch>& touches = input().touches();
        // With two touches and the tracked one first, the last is the other finger. It becomes the
        // anchor, and 0 is its place once the lifted touch has left the list.
        if (touches.size() == 1 || (touches.size() == 2 && index == 0)) {
            jumpTo(touches.back());
            index = 0;
            return false;
        }
    }
    return length(delta) >= feel_.leastTurn;
}

void TouchLook::jumpTo(const Touch& touch) {
    controllerPositionTemp = controllerPositionNext = fromTopLeft(touch);
}

// Adds to the angles instead of setting them, and uses the setting alone, without the designer's
// sensitivity or the frame's length. The remainder turns 370 into 10 before applyAngles would
// reset it to 0.
void TouchLook::followMouse() {
    const Vec2 degrees =
        input().look() * MouseLook::degreesPerCount * settingsSensitivity / magnification;
    rotationX += degrees.x;
    rotationY += degrees.y * static_cast<float>(mouseDir);
    // A mouse turns far in one frame, and the part beyond a full turn must not be lost.
    if (degrees.x != 0) rotationX = std::fmod(rotationX, 360.0f);
}

void TouchLook::applyAngles() {
    if (std::abs(rotationX) >= 360) rotationX = 0;
    // The limited angle is also where the next drag starts, so pushing past a limit builds nothing
    // up: 75 against a maximum of 60 is kept as 60, and dragging back works at once.
    rotationXtemp = rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationYtemp = rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // The kick is added after the limit and never stored, so it may pass maximumY for a moment and
    // leaves no lasting turn.
    turn(aroundAxis(axis::up, rotationX), aroundAxis(-axis::right, rotationY + stunY));
}

void TouchLook::turnAcross(Object& turned, Quat by) const {
    // Multiplying by an axis keeps that one angle and sets the others to zero.
    turned.setLocalEuler(toEuler(originalRotation * by) * axis::up);
}

void TouchLook::turnUp(Object& turned, Quat by) const {
    turned.setLocalEuler(toEuler(originalRotation * by) * axis::right);
}

void TouchLook::turnBothWays(Object& turned, Quat by) const {
    turned.setLocalEuler(toEuler(originalRotation * by) * (axis::right + axis::up));
}

}  // namespace game
