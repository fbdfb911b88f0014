#pragma once

#include "engine/math/random.h"

namespace engine {

/// The generator that the rules draw from, seeded with the engine.
Random& chance();

/// A second one for sparks, pitch changes and the like, so that a change to how the game looks or
/// sounds does not change how it plays.
Random& cosmeticChance();

}  // namespace engine
