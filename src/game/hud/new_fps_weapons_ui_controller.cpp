/*
 * Hands `ammoCount` rounds to the scene's weapon selector. The selector is looked up at start
 * unless already assigned, and without one a request just logs.
 */
#include "game/hud/new_fps_weapons_ui_controller.h"

#include "engine/scene/scene.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

void NewFPSWeaponsUIController::onStart() {
    if (!wSelector) wSelector = scene().find<weaponselector>();
    if (!wSelector) logInfo("wSelector not found");
}

void NewFPSWeaponsUIController::AddAmoos() {
    if (!wSelector) return logInfo("wSelector not found");
    wSelector->AddWeaponAmmos(ammoCount);
}

}  // namespace game
