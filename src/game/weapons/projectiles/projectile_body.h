#pragma once

namespace engine {
class Object;
}

// The ways in which a flight ends.
namespace game {

/// Stops a projectile's body and forgets its trail, ready for another flight.
void clearMotion(engine::Object& projectile);

/// Stops and hides a projectile that has blown up, and lingers only to finish its blast.
void holdStill(engine::Object& projectile);

/// Deactivates `pooled` and files it, at the origin; in a scene without a pool, it is destroyed.
void returnToPool(engine::Object& pooled);

}  // namespace game
