#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Scene;
}

namespace content {

/// A soldier walks `route`, falls as a ragdoll at its end, and is relieved by the next kind.
void addPatrol(engine::Scene& scene, std::vector<engine::Vec3> route);

}  // namespace content
