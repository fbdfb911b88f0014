#pragma once

/// The tags by which the rules tell scene objects apart.
namespace game::tag {

inline constexpr char untagged[] = "Untagged";
inline constexpr char player[] = "Player";
inline constexpr char machineGunPlayer[] = "MachineGunPlayer";
inline constexpr char enemy[] = "Enemy";
inline constexpr char explosiveObstacles[] = "ExplosiveObstacles";
inline constexpr char lockOn[] = "LockOn";  ///< The point of a machine that missiles home on.
inline constexpr char bullet[] = "Bullet";
inline constexpr char particle[] = "Particle";
inline constexpr char ground[] = "Ground";
inline constexpr char concrete[] = "concrete";
inline constexpr char wood[] = "wood";
inline constexpr char metal[] = "metal";
inline constexpr char water[] = "water";
inline constexpr char glass[] = "glass";
inline constexpr char nodecal[] = "nodecal";
inline constexpr char flesh[] = "flesh";
inline constexpr char weaponManager[] = "WeaponManager";
inline constexpr char lookObject[] = "LookObject";
inline constexpr char spawnPoint[] = "SpawnPoint";
inline constexpr char ads[] = "ads_obj";

}  // namespace game::tag
