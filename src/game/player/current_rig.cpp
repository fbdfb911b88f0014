/*
 * Looks up the player's live rig at each call, so a pointer kept across a change of rig names the
 * old one.
 */
#include "game/player/current_rig.h"

#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weapon_controller.h"

namespace game {

engine::Object* currentRig() {
    const auto rigs = hub().refAllController;
    return rigs ? &rigs->getCurrentController().object() : nullptr;
}

engine::Vec3 aimPointOf(const engine::Object& rig) {
    const auto* body = rig.get<engine::Collider>();
    // The centre is taken through the rig's pose into world space.
    return body ? rig.worldPose().toWorld(body->centre()) : rig.position();
}

}  // namespace game
