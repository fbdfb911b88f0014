#pragma once

namespace engine {
class Object;
}

// What a direct hit does, by the object whose collider it has struck.
namespace game {

class PlayerHealth;

/// Whether it belongs to a soldier, a vehicle or an emplacement.
bool isEnemy(engine::Object& struck);

/// Damages the enemy, through the body part if `struck` is one. False if it is no enemy's.
bool damageEnemy(engine::Object& struck, float damage);

/// Sends "setDamage" with `amount` to an object tagged "ExplosiveObstacles"; false for any other.
bool damageObstacle(engine::Object& struck, float amount);

/// The player's health if `struck` is his live rig, tagged "Player"; else null.
PlayerHealth* playerStruck(engine::Object& struck);

}  // namespace game
