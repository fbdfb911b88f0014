#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

/// Sent to the patrol, it drops the soldier where he is.
inline constexpr std::string_view knockDownMessage = "KnockDown";

/// A soldier walks `route`, falls as a ragdoll at its end, and is relieved by the next kind.
engine::Object& addPatrol(engine::Scene& scene, std::vector<engine::Vec3> route);

}  // namespace content
