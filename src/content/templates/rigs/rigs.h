#pragma once

namespace engine {
class Scene;
}
namespace game {
class AllGameControllers;
}

namespace content {

/// The rigs' ids, as the level files give them and the registry holds them.
inline constexpr int kitRig = 0;
inline constexpr int heavyGunRig = 1;
inline constexpr int missilePostRig = 2;
inline constexpr int gunTruckRig = 3;
inline constexpr int doorGunRig = 4;
/// The two forms of the weapon-slot soldier.
inline constexpr int soldierRig = 5;
inline constexpr int coverRig = 6;

/// Builds the player's bodies, all inactive, and their registry.
game::AllGameControllers& addRigs(engine::Scene& scene);

int rigCount();
/// Metres from the ground on which a rig starts up to its root.
float rigHeight(int id);
/// Whether it is carried along the level's paths.
bool rigRides(int id);
/// Whether the player steers it about on foot.
bool rigWalks(int id);

}  // namespace content
