#pragma once

#include "content/models/scenery/piece.h"
#include "engine/math/random.h"

namespace content::scenery {

/// What people keep on a flat roof of `size` (x, z): tanks, aerials, a dome, a shade.
Piece roofClutter(engine::Vec2 size, engine::Color wall, engine::Random& random);

}  // namespace content::scenery
