#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One row of the weapon table.
struct WeaponData {
    std::string name;
    std::string path_TPV;  ///< The three paths are resources. A blank one means none.
    std::string path_FPV;
    std::string path_Sound_Attack;
    float attackRate = 0;  ///< Seconds between shots.
    float reloadTime = 0;  ///< Seconds.
    int _magzine = 0;      ///< Magazines that it comes with, the loaded one included.
    int _clip = 0;         ///< Rounds in each.
    int _bullets = 0;      ///< Rounds spent by a shot.
    float _damage = 10;
    float _range = 100;   ///< Metres.
    float _zoomVal = 25;  ///< Degrees of view when zoomed.
};

/// The resources that hold the weapon-slot soldier's models.
namespace weaponPath {
inline constexpr char knifeFPV[] = "Prefabs/Weapons/FPV/v_Knife";
inline constexpr char glockFPV[] = "Prefabs/Weapons/FPV/v_glock18";
inline constexpr char m4FPV[] = "Prefabs/Weapons/FPV/v_M4";
inline constexpr char ak47FPV[] = "Prefabs/Weapons/FPV/v_AK47";
inline constexpr char awpFPV[] = "Prefabs/Weapons/FPV/v_AWP";
inline constexpr char grenadeFPV[] = "Prefabs/Weapons/FPV/Vx_Gernade";
inline constexpr char launcherFPV[] = "Prefabs/Weapons/FPV/v_RocketLauncher";
inline constexpr char knifeTPV[] = "Prefabs/Weapons/TPV/Knife";
inline constexpr char glockTPV[] = "Prefabs/Weapons/TPV/Glock18";
inline constexpr char m4TPV[] = "Prefabs/Weapons/TPV/M4";
inline constexpr char ak47TPV[] = "Prefabs/Weapons/TPV/AK47";
inline constexpr char awpTPV[] = "Prefabs/Weapons/TPV/Awp";
}  // namespace weaponPath

/// The weapon-slot soldier's weapons, by slot type and id. A pair that is not one gives nothing.
class Weapons {
public:
    enum class wSlotsType { Melee, Shotguns, Assault_Rifle, Sniper_Rifle, Gernade };

    Weapons() = delete;

    /// With the upgrades that the player has bought in the gun store.
    static std::optional<WeaponData> GetDataByID_WeaponStore(int id, wSlotsType slotType);
    /// From fixed values alone.
    static std::optional<WeaponData> GetDataByID_Fast(int id, wSlotsType slotType);
};

/// As it is spelt in the names of clips.
std::string_view nameOf(Weapons::wSlotsType type);

}  // namespace game
