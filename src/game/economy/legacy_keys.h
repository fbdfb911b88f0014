#pragma once

#include <string>

/// The stored integers of the older store and vehicle panel, counted apart from the wallet's, whose
/// names are alike ("missilesCount" beside "MissilesCount"). A level falls back on the older count
/// of missiles once the wallet's is spent.
namespace game::legacyKey {

inline constexpr char coins[] = "total_coins";
inline constexpr char medipacks[] = "medic_pack_count";
inline constexpr char missiles[] = "missilesCount";
inline constexpr char savedMissiles[] = "saved_missiles";  ///< The panel's; the store sells none.
inline constexpr char airStrikes[] = "air_strike_count";
inline constexpr char armourSelected[] = "armour_selected";
inline constexpr char armourEquipped[] = "armour_equipped";  ///< 1 once any has been bought.
inline constexpr char miniGunLevel[] = "mini_gun_unlocked";
inline constexpr char rocketLauncherLevel[] = "rocket_launcher_unlocked";

inline std::string shield(int kind) {
    return "shield_" + std::to_string(kind);
}

}  // namespace game::legacyKey
