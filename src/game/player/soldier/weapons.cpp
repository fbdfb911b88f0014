/*
 * Looks up a weapon's figures by slot type and id in one of two constant tables. A lookup finds
 * the row, replaces some of its numbers with the store's current upgrade values if the row names a
 * gun, and converts the result to WeaponData. Rows of the fixed table name no gun, so that path
 * never touches the weapon manager.
 */
#include "game/player/soldier/weapons.h"

#include <array>

#include "engine/math/scalar.h"
#include "game/economy/weapon_manager_store.h"

namespace game {

namespace {

using enum Weapons::wSlotsType;
using namespace weaponPath;

constexpr char knifeSound[] = "Sounds/Weapons/Knife/attack";
constexpr char pistolSound[] = "Sounds/Weapons/Glock18/shot1";
constexpr char rifleSound[] = "Sounds/Weapons/AK47/singleshot1";

/// A weapon's name, resources and range, which both tables share.
struct Make {
    const char* name;
    const char* thirdPerson;
    const char* firstPerson;
    const char* sound;
    float range;
};

constexpr Make hands{"Hands", "", knifeFPV, knifeSound, 10};
constexpr Make knife{"Knife", knifeTPV, knifeFPV, knifeSound, 10};
constexpr Make glock{"Glock18", glockTPV, glockFPV, pistolSound, 50};
// Borrows the Glock's third-person model, as the grenade below borrows the AWP's.
constexpr Make launcher{"Rocketlauncher", glockTPV, launcherFPV, pistolSound, 200};
constexpr Make m4{"M4", m4TPV, m4FPV, rifleSound, 100};
constexpr Make ak47{"AK47", ak47TPV, ak47FPV, rifleSound, 100};
constexpr Make awp{"AWP", awpTPV, awpFPV, "", 200};
constexpr Make grenade{"Gernade", awpTPV, grenadeFPV, "", 200};

// Most rows are filled by position, so the order of these fields matters. The store's launcher
// reads as rate 0.3, reload 1.3, 100 magazines of 1 round, damage 110 and zoom 40.
struct Row {
    Weapons::wSlotsType type;
    int id;
    Make make;
    float rate = 0;
    float reload = 0;
    int magazines = 0;
    int clip = 0;
    float damage = 10;
    float zoom = 25;
    /// The gun of the catalogue that gives the rate, reload, clip and damage, and a sniper's zoom.
    std::optional<int> gun;
};

// Rows with a gun leave rate, reload and clip at zero because withUpgrades overwrites them. Their
// magazine count always comes from here.
constexpr std::array storeTable{
    Row{Melee, 0, hands, 1.5f},
    Row{Melee, 1, knife, 1.5f},
    Row{.type = Shotguns, .id = 0, .make = glock, .magazines = 30, .gun = 0},
    Row{Shotguns, 1, launcher, 0.3f, 1.3f, 100, 1, 110, 40},
    Row{.type = Assault_Rifle, .id = 0, .make = m4, .magazines = 50, .gun = 0},
    Row{.type = Assault_Rifle, .id = 1, .make = ak47, .magazines = 100, .gun = 1},
    Row{.type = Sniper_Rifle, .id = 0, .make = awp, .magazines = 100, .gun = 2},
    Row{Gernade, 0, grenade, 2.2f, 3, 1, 5, 110, 40},
};

// A key need not mean the same weapon in both tables: Shotguns 1 is the launcher above and the
// grenade here.
constexpr std::array fixedTable{
    Row{Melee, 0, hands, 1.5f},
    Row{Melee, 1, knife, 1.5f},
    Row{Shotguns, 0, glock, 0.3f, 2.7f, 20, 8, 20},
    Row{Shotguns, 1, grenade, 2, 3, 5, 1, 110},
    Row{Assault_Rifle, 0, m4, 0.2f, 3, 5, 30, 50},
    Row{Assault_Rifle, 1, ak47, 0.22f, 3, 5, 20, 75},
    Row{Sniper_Rifle, 0, awp, 0.3f, 1, 5, 1, 110},
    Row{Gernade, 0, grenade, 2, 3, 10, 10, 110},
};

// Works on a copy, since the tables are constant. The weapon manager must be in the hub before a
// row with a gun is looked up.
Row withUpgrades(Row row) {
    if (!row.gun) return row;
    const GunModel& gun = hub().weaponManager->GetGunModelWithId(*row.gun);
    const auto bought = [&](UpgradeId id) {
        return gun.GetUpgradeItemById(id).GetCurrentItemValues();
    };
    row.rate = bought(fireRateUpgrade);
    row.reload = bought(reloadTimeUpgrade);
    // Upgrade values are fractional, but rounds are whole: 29.6 becomes 30.
    row.clip = engine::roundToInt(bought(clipSizeUpgrade));
    row.damage = bought(damageUpgrade);
    // Other guns keep the row's own zoom, 25 unless it sets one.
    if (row.type == Sniper_Rifle) row.zoom = bought(zoomUpgrade);
    return row;
}

WeaponData dataOf(const Row& row) {
    // Melee spends no rounds, so a test such as wSlot::hasShotLoaded passes even with an empty
    // clip: 0 >= 0.
    return {.name = row.make.name,
            .path_TPV = row.make.thirdPerson,
            .path_FPV = row.make.firstPerson,
            .path_Sound_Attack = row.make.sound,
            .attackRate = row.rate,
            .reloadTime = row.reload,
            ._magzine = row.magazines,
            ._clip = row.clip,
            ._bullets = row.type == Melee ? 0 : 1,
            ._damage = row.damage,
            ._range = row.make.range,
            ._zoomVal = row.zoom};
}

std::optional<WeaponData> lookUp(const auto& table, int id, Weapons::wSlotsType type) {
    for (const Row& row : table) {
        // Upgrades are read at each lookup, and only for the matching row, so data fetched earlier
        // does not follow a later purchase.
        if (row.type == type && row.id == id) return dataOf(withUpgrades(row));
    }
    return {};
}

}  // namespace

std::optional<WeaponData> Weapons::GetDataByID_WeaponStore(int id, wSlotsType slotType) {
    return lookUp(storeTable, id, slotType);
}

std::optional<WeaponData> Weapons::GetDataByID_Fast(int id, wSlotsType slotType) {
    return lookUp(fixedTable, id, slotType);
}

std::string_view nameOf(Weapons::wSlotsType type) {
    // Must keep the order of the enum, whose value is the index; `at` throws for a value past the
    // end.
    constexpr std::array names{"Melee", "Shotguns", "Assault_Rifle", "Sniper_Rifle", "Gernade"};
    return names.at(static_cast<std::size_t>(type));
}

}  // namespace game
