/*
 * Holds the player's rigs and swaps which one is live, a rig being a weapon controller's object
 * together with the camera of the same id. It registers itself with the hub on creation, through
 * which other code reaches the live rig.
 */
#include "game/player/all_game_controllers.h"

#include "game/core/game_controller.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

void AllGameControllers::onCreate() {
    hub().refAllController = this;
}

WeaponController& AllGameControllers::getCurrentController() const {
    return *allControllers.at(currentcontrollerId);
}

void AllGameControllers::setCurrentControllerId(int id) {
    // `showLiveRig` works on the current id, so the old rig must be hidden before the id changes
    // and the new one shown after.
    showLiveRig(false);
    // With three cameras, stepping on from rig 2 asks for 3, which becomes 0.
    currentcontrollerId = id >= 0 && id < std::ssize(allControllersCameras) ? id : 0;
    showLiveRig(true);
    if (currentcontrollerId == 0) mainThirdPerson->setActive(true);
}

void AllGameControllers::IncrementController() {
    setCurrentControllerId(currentcontrollerId + 1);
}

void AllGameControllers::showLiveRig(bool show) {
    allControllersCameras.at(currentcontrollerId)->setActive(show);
    getCurrentController().object().setActive(show);
}

void AllGameControllers::fire(int id) {
    getCurrentController().LaunchWeapon(id);
}

void AllGameControllers::setControllerPosition(const Object& t, int id) {
    Object& rig = allControllers.at(id)->object();
    rig.setPosition(t.position());
    rig.setRotation(t.rotation());
    if (!rig.children().empty()) rig.children().front()->setLocalRotation(t.rotation());
}

void AllGameControllers::setInitialMissiles(const std::vector<int>& val) {
    for (std::size_t id = 0; id < allControllers.size(); ++id) {
        allControllers[id]->initialMissileCount = id < val.size() ? val[id] : 0;
    }
}

}  // namespace game
