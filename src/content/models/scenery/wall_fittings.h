#pragma once

#include "engine/math/random.h"
#include "engine/mesh/shape.h"

// Things that hang on a wall in the plane z = 0, on its +z side.
namespace content::scenery {

/// Hangs from its bracket at y = 0.
engine::Shape lantern();
/// A flowering climber from y = 0 to `height`.
engine::Shape creeper(float height, engine::Random& random);
/// Something to break up one storey of blank wall, about 2 m across.
engine::Shape anyWallFitting(engine::Color wall, bool atStreet, engine::Random& random);

}  // namespace content::scenery
