/*
 * Decides which objects a touch drag rotates for the soldier, the soldier's body and mounted
 * weapons. Each class receives an across and an up rotation through turn, and applies them to one
 * object or splits them between two.
 */
#include "game/player/mouse_looking.h"

#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/player/soldier/player_controller_main.h"

namespace game {

using namespace engine;

void MouseLooking::setControllerPositionTemp() {
    const std::vector<Touch>& touches = input().touches();
    const int number = hub().touchIndex;
    // touchIndex counts from 1, so 2 picks touches[1]. An index of 0, or one beyond the touches
    // that are down, changes nothing.
    if (number >= 1 && number <= std::ssize(touches)) jumpTo(touches[number - 1]);
}

void MouseLooking::onStart() {
    TouchLook::onStart();
    pMain = object().get<PlayerControllerMain>();
}

void MouseLooking::onLateFrame() {
    if (pMain) dir = pMain->isFirstPerson() ? 1 : -1;
}

void MouseLooking::turn(Quat across, Quat up) {
    if (!root) return turnBothWays(object(), across * up);
    turnAcross(object(), across);
    turnUp(*root, up);
}

void MouseLookingTPS::turn(Quat across, Quat up) {
    if (!Operate) return;
    if (!SpineBone) return turnBothWays(object(), across * up);
    root->setLocalRotation(originalRotation * across);
    root->setLocalEuler(object().localEuler() * axis::up);
    SpineBone->setLocalRotation(originalRotation * up);
}

bool MouseLookingMachine::isListening() const {
    constexpr int lastMountedRig = 4;
    const int cId = hub().refAllController->getCurrentControllerId();
    // The range test matters for the default machineId of 0, which never listens, even when the
    // current controller is also 0.
    return cId == machineId && cId >= 1 && cId <= lastMountedRig;
}

void MouseLookingMachine::turn(Quat across, Quat up) {
    if (bothAxis) return turnBothWays(object(), across * up);
    object().setLocalRotation(originalRotation * up);
    if (forRoot) turnAcross(*forRoot, across);
}

}  // namespace game
