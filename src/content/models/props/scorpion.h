#pragma once

#include <vector>

#include "content/models/posing/skeleton.h"
#include "engine/anim/clip.h"
#include "engine/mesh/shape.h"

/// The wandering creature: a scorpion the size of a pony.
namespace content::scorpion {

inline constexpr float walkSpeed = 1.2f;  ///< Metres a second that the walk clip covers.
inline constexpr float stingsAt = 0.55f;  ///< Seconds into the attack clip.

const Skeleton& skeleton();
/// What each bone carries, in the model's space.
std::vector<engine::Shape> parts();
engine::MeshPtr mesh();

struct Clips {
    engine::ClipPtr rest, threaten, walk, attack, flinch;
};
const Clips& clips();

}  // namespace content::scorpion
