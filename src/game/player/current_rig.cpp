#include "game/player/current_rig.h"

#include "game/core/game_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weapon_controller.h"

namespace game {

engine::Object* currentRig() {
    const auto rigs = hub().refAllController;
    return rigs ? &rigs->getCurrentController().object() : nullptr;
}

}  // namespace game
