#include "autoplay/tactics.h"

#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/player/mouse_looking.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_movement_controller.h"
#include "game/weapons/fps_common_weapon_specs.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_launcher.h"
#include "game/weapons/weaponselector.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

Tactics kitTactics(const weaponselector& inventory) {
    Tactics tactics{
        .walks = true, .range = 38, .wantsSights = true, .isAiming = inventory.isZoomed};
    if (const auto* gun = inventory.Weapons[inventory.currentWeapon]->get<FPSCommonWeaponSpecs>()) {
        tactics.outOfRounds = gun->currentammo <= 0 && gun->ammo <= 0;
        // A reload throws away what is left in the magazine.
        tactics.wantsReload = gun->currentammo * 4 < gun->clipSize && gun->ammo > gun->clipSize;
    }
    return tactics;
}

Tactics mountedTactics(const WeaponController& weapons, const MouseLookingMachine& look) {
    const Ref<Object>& slot = weapons.WeaponLists.front();
    const WeaponLauncher* tube = slot ? slot->get<WeaponLauncher>() : nullptr;
    return {.range = 70,
            .front = look.maximumX < 180 ? look.object().parent()->forward() : Vec3{},
            .wantsMissile =
                tube && tube->lockedTarget() && tube->Ammo > 0 && weapons.initialMissileCount > 0};
}

Tactics soldierTactics(const PlayerControllerMain& soldier) {
    const wSlot& slot = soldier.selected();
    const bool inCover = soldier.object().get<PlayerMovementController>();
    return {.walks = !inCover,
            .seesFromBody = true,
            .changesCover = inCover,
            .range = inCover ? 100.0f : 30.0f,
            .shotSpeed = 160,
            .outOfRounds = slot.isSpent(),
            .wantsReload = slot.Clip * 4 < slot.ClipSize && slot.Magzine > 1,
            .wantsSights = true,
            .isAiming = soldier.isZoomed};
}

}  // namespace

Tactics currentTactics() {
    const Object& rig = hub().refAllController->getCurrentController().object();
    if (const auto* inventory = rig.get<weaponselector>()) return kitTactics(*inventory);
    if (const auto* soldier = rig.get<PlayerControllerMain>()) return soldierTactics(*soldier);
    if (const auto* look = rig.getInChildren<MouseLookingMachine>()) {
        return mountedTactics(rig.require<WeaponController>(), *look);
    }
    return {};
}

}  // namespace drive
