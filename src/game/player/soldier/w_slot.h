#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/player/soldier/weapons.h"

namespace game {

class FPV_WeaponController;
class TPV_WeaponController;

/// The places in the soldier's list of slots; plain, so that one can stand for an index.
enum SlotIndex : int {
    knifeSlot,
    glockSlot,
    m4Slot,
    ak47Slot,
    sniperSlot,
    grenadeSlot,
    launcherSlot,
    slotCount
};

inline constexpr std::array gunSlots{glockSlot, m4Slot, ak47Slot, sniperSlot, launcherSlot};

/// A key to the weapon table.
struct WeaponKey {
    Weapons::wSlotsType type;
    int id;
};

/// What each slot is filled with.
inline constexpr std::array<WeaponKey, slotCount> slotWeapons{{
    {Weapons::wSlotsType::Melee, 1},
    {Weapons::wSlotsType::Shotguns, 0},
    {Weapons::wSlotsType::Assault_Rifle, 0},
    {Weapons::wSlotsType::Assault_Rifle, 1},
    {Weapons::wSlotsType::Sniper_Rifle, 0},
    {Weapons::wSlotsType::Gernade, 0},
    {Weapons::wSlotsType::Shotguns, 1},
}};

/// One weapon of the soldier. The designer sets the first group; filling the slot sets the rest.
struct wSlot {
    engine::Ref<engine::Object> wBone;  ///< Holds the third-person model while it is selected,
    engine::Ref<engine::Object> bBone;  ///< and this one otherwise.
    engine::AudioClip attackSound;
    engine::AudioClip walkSound;
    /// If set, carried in third person in place of a model that the table borrows from another gun.
    engine::Template ownModel_TPV;

    bool enable = false;  ///< It has been filled.
    std::string wName;
    Weapons::wSlotsType TypeOfWeapon = Weapons::wSlotsType::Melee;
    int ID = 0;
    engine::Ref<engine::Object> weaponGO_TPV;  ///< May be null.
    engine::Ref<engine::Object> weaponGO_FPV;
    engine::Ref<engine::Object> weaponGO_MUZZLE;
    engine::Ref<FPV_WeaponController> FPV_WController;
    engine::Ref<TPV_WeaponController> TPV_WController;

    float attackRate = 0;  ///< Seconds between shots.
    float rateTime = 0;    ///< Physics time before which it cannot fire again.
    float reloadTime = 0;  ///< Seconds.
    int TotalBullets = 0;
    int Magzine = 0;  ///< Spare magazines.
    int ClipSize = 0;
    int Clip = 0;  ///< Rounds loaded.
    int BulletsPerShoot = 0;
    float Range = 0;
    float Damage = 0;
    float zoomVal = 0;  ///< Degrees of view when zoomed.

    bool hasShotLoaded() const { return Clip >= BulletsPerShoot; }
    void addMagazines(int count) {
        Magzine += count;
        TotalBullets += count * ClipSize;
    }
    bool isSpent() const { return !hasShotLoaded() && Magzine <= 0; }
};

}  // namespace game
