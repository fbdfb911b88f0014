#pragma once

#include "engine/scene/template.h"

namespace content {

/// The pooled bullets, inactive and named for their pools.
engine::Template enemyBullet();
engine::Template playerBullet();
engine::Template playerRocket();

/// The weapon-slot soldier's, which goes off a second after it lands.
engine::Template playerGrenade();

/// A rocketeer's rocket, inactive until it is aimed. Only a direct hit hurts.
engine::Template enemyRocket();
engine::Template enemyGrenade();

/// A harmless explosion with its sound, about `size` metres across, for a projectile's `Effect`.
/// Its smoke lasts to its end, however soon the copy is destroyed.
engine::Template projectileExplosion(float size);

}  // namespace content
