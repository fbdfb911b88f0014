#pragma once

#include "engine/mesh/shape.h"

// What weapons throw and leave behind, at its true size. All are centred and point along z, unless
// they say otherwise.
namespace content::weapons {

engine::Shape pistolCase();
engine::Shape rifleCase();
engine::Shape rifleRound();
engine::Shape shotgunShell();
/// The slugger's stubby, explosive round.
engine::Shape slug();
engine::Shape rocket();
/// An arrow and a crossbow's bolt have their origin at the point.
engine::Shape arrow();
engine::Shape bolt();
/// The grenade and the bottle are upright; the bomb lies on y = 0.
engine::Shape grenade();
engine::Shape bottle();
engine::Shape bomb();

inline constexpr float arrowLength = 0.72f;
inline constexpr float boltLength = 0.36f;

}  // namespace content::weapons
