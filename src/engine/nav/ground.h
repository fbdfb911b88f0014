#pragma once

#include "engine/math/vector.h"

namespace engine {

/// `feet` put down on the scenery beneath it, which may be a step higher; as it is if there is
/// none.
Vec3 onGround(Vec3 feet);

}  // namespace engine
