/*
 * Works out afresh what the weapon in hand allows and what the player should do about it. The rig
 * under control decides which of three kinds of tactics applies: a kit with an inventory, a
 * soldier with slots, or a mounted gun. Each fills in the same structure, so the autoplayer need
 * not know which one it plays.
 */
#include "autoplay/tactics.h"

#include <algorithm>

#include "content/models/weapons/weapon_models.h"
#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/player/mouse_looking.h"
#include "game/player/playercontroller.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_movement_controller.h"
#include "game/weapons/arsenal/bow.h"
#include "game/weapons/arsenal/flamethrower.h"
#include "game/weapons/arsenal/minigun.h"
#include "game/weapons/arsenal/remoter.h"
#include "game/weapons/sniper_zoom_controller.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_launcher.h"
#include "game/weapons/weaponselector.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float gunsReach = 95;  // Metres.

/// Metres within which enough of a gun's shot lands on a soldier to be worth the round.
float usefulRange(const Firearm& gun) {
    constexpr float longest = 38;
    // For a gun with several pellets the range shrinks as the spread grows: a spread of 0.05 gives
    // 0.55 / 0.05 = 11 m.
    return gun.projectilecount > 1 ? 0.55f / gun.spreadAim : longest;
}

void learnKind(Tactics& tactics, const Object& weapon) {
    if (const auto* launcher = weapon.get<ProjectileGun>())
        tactics.shotSpeed = launcher->launchSpeed;
    if (weapon.get<SniperZoomController>()) {
        tactics.snipes = true;
        tactics.range = gunsReach;
    }
    if (weapon.get<minigun>()) tactics.trigger = Trigger::spin;
    if (const auto* longbow = weapon.get<bow>()) {
        tactics.trigger = Trigger::release;
        tactics.isDrawn = longbow->isDrawn();
        tactics.wantsSights = false;
    }
    if (const auto* bombs = weapon.get<remoter>()) {
        tactics.range = remoter::reach + 1;
        tactics.mustTrigger = bombs->isBombPlaced();
        // With a bomb placed, changing weapon is ruled out, so that the trigger still works the
        // bomb.
        tactics.hasBetterWeapon = tactics.hasBetterWeapon && !bombs->isBombPlaced();
    }
}

/// Whether that gun is held and has rounds with which to kill a soldier, which flames do not.
bool canKill(const weaponselector& inventory, int id) {
    if (!inventory.HaveWeapons[id]) return false;
    // A held weapon without an object has no rounds to count and passes as usable.
    if (!inventory.Weapons[id]) return true;
    const auto* gun = inventory.Weapons[id]->get<Firearm>();
    if (!gun || gun->object().get<flamethrower>()) return false;
    // Rounds in the magazine or in reserve will do, as an empty magazine can be reloaded.
    return gun->currentammo > 0 || inventory.WeaponsAmmo[id] > 0;
}

/// How much it would like that gun in hand; 0 is not at all. Of two equals it keeps the one it has.
int liking(const weaponselector& inventory, int id, bool againstArmour) {
    using enum content::weapons::Model;
    if (!canKill(inventory, id)) return 0;
    switch (static_cast<content::weapons::Model>(id)) {
        case pistol:
            return 1;
        case remoteBomb:
        case molotov:
            return 2;
        case rocketLauncher:
            // Ranks above all others against a machine, but below the ordinary guns against a
            // soldier. Once the target changes from one to the other, a rifle's 3 beats the
            // launcher's 2 and a change of weapon is wanted.
            return againstArmour ? 4 : 2;
        default:
            return 3;
    }
}

Tactics kitTactics(const weaponselector& inventory, bool againstArmour) {
    Tactics tactics{.walks = true, .isAiming = inventory.isZoomed};
    tactics.isCrouching = inventory.object().require<playercontroller>().crouching;
    int best = 0;
    for (int id = 0; id < std::ssize(inventory.Weapons); ++id) {
        best = std::max(best, liking(inventory, id, againstArmour));
    }
    tactics.hasBetterWeapon = liking(inventory, inventory.currentWeapon, againstArmour) < best;
    // A best of 0 means that no held weapon can kill, whichever is in hand.
    tactics.allOutOfRounds = best == 0;

    const Object& weapon = *inventory.Weapons[inventory.currentWeapon];
    const auto* gun = weapon.get<Firearm>();
    if (!gun) return tactics;

    tactics.range = usefulRange(*gun);
    tactics.wantsSights = gun->aimControl() == AimControl::toggle;
    // A reload throws away what is left in the magazine.
    tactics.wantsReload = gun->currentammo * 4 < gun->clipSize && gun->ammo > gun->clipSize;
    // Comes last, because a special weapon overrides the range and the use of sights set above.
    learnKind(tactics, weapon);
    return tactics;
}

Tactics mountedTactics(const WeaponController& weapons, const MouseLookingMachine& look) {
    // A front is given only to a gun whose turn is limited; one that swings all the way round gets
    // a zero vector, which sets no bounds. A missile is wanted only with a lock and with rounds
    // left in both counts.
    const Ref<Object>& slot = weapons.WeaponLists.front();
    const WeaponLauncher* tube = slot ? slot->get<WeaponLauncher>() : nullptr;
    return {.range = 70,
            .front = look.maximumX < 180 ? look.object().parent()->forward() : Vec3{},
            .wantsMissile =
                tube && tube->lockedTarget() && tube->Ammo > 0 && weapons.initialMissileCount > 0};
}

// A soldier in cover does not walk but changes cover, and reaches 100 m instead of 30. Reloading
// waits until under a quarter of the clip is left: with a clip of 30, at 7 rounds but not at 8.
Tactics soldierTactics(const PlayerControllerMain& soldier) {
    const wSlot& slot = soldier.selected();
    const auto isLoaded = [&](int id) {
        return soldier.isSelectable(id) && !soldier.wSlots[id].isSpent();
    };
    const bool inCover = soldier.object().get<PlayerMovementController>();
    return {.walks = !inCover,
            .seesFromBody = true,
            .changesCover = inCover,
            .range = inCover ? 100.0f : 30.0f,
            .shotSpeed = 160,
            .hasBetterWeapon = slot.isSpent() || (soldier.wIndex == m4Slot && isLoaded(ak47Slot)),
            .allOutOfRounds = std::ranges::none_of(gunSlots, isLoaded),
            .wantsReload = slot.Clip * 4 < slot.ClipSize && slot.Magzine > 1,
            .wantsSights = true,
            .isAiming = soldier.isZoomed};
}

}  // namespace

bool Tactics::holdsTrigger(bool onTarget) const {
    // A weapon that shoots on release is held until it is both drawn and on target, and letting go
    // then is the shot. One that must spin up is held even off target, so that it is ready when
    // the aim arrives.
    if (trigger == Trigger::release) return !(onTarget && isDrawn);
    return onTarget || trigger == Trigger::spin;
}

Tactics currentTactics(bool againstArmour) {
    const Object& rig = hub().refAllController->getCurrentController().object();
    if (const auto* inventory = rig.get<weaponselector>())
        return kitTactics(*inventory, againstArmour);
    if (const auto* soldier = rig.get<PlayerControllerMain>()) return soldierTactics(*soldier);
    if (const auto* look = rig.getInChildren<MouseLookingMachine>()) {
        return mountedTactics(rig.require<WeaponController>(), *look);
    }
    // A rig of none of these kinds gets the default tactics.
    return {};
}

}  // namespace drive
