#pragma once

#include "engine/scene/layer.h"

/// The groups by which cameras and rays choose objects.
namespace game::layer {

inline constexpr engine::Layer scenery = engine::Layer::standard;  ///< Ground, buildings, props.
inline constexpr engine::Layer player{8};        ///< The colliders of the player's rig.
inline constexpr engine::Layer thirdPerson{9};   ///< The player's body, and the gun it holds.
inline constexpr engine::Layer enemy{10};        ///< Models, and the hulls of vehicles.
inline constexpr engine::Layer enemyPart{11};    ///< Hit boxes of the living.
inline constexpr engine::Layer firstPerson{12};  ///< The hands and the weapon in view.
inline constexpr engine::Layer debris{13};       ///< Ragdolls, spent cases, splinters.
inline constexpr engine::Layer projectile{14};   ///< The player's bullets, rockets, grenades.
inline constexpr engine::Layer enemyProjectile{15};
inline constexpr engine::Layer barrier{16};  ///< Unseen walls that stop only the player.
inline constexpr engine::Layer menuGun{17};  ///< The gun store's display.
inline constexpr engine::Layer veil{18};  ///< Cloth that hides what is under it, and stops nothing.

}  // namespace game::layer

namespace game::mask {

/// What the player's shots, blows and aim can strike.
inline constexpr engine::LayerMask playerShots{layer::scenery, layer::enemy, layer::enemyPart};
/// What an enemy's shot can strike.
inline constexpr engine::LayerMask enemyShots{layer::scenery, layer::player};
/// What can be stood on, and blocks a line of sight or the room to stand up.
inline constexpr engine::LayerMask solid{layer::scenery};

inline constexpr engine::LayerMask firstPersonView =
    engine::LayerMask::allBut({layer::firstPerson, layer::thirdPerson, layer::menuGun});
inline constexpr engine::LayerMask thirdPersonView =
    engine::LayerMask::allBut({layer::firstPerson, layer::menuGun});
/// Drawn over the world, so that a weapon never dips into a wall.
inline constexpr engine::LayerMask weaponView{layer::firstPerson};
inline constexpr engine::LayerMask menuGunView{layer::menuGun};

}  // namespace game::mask
