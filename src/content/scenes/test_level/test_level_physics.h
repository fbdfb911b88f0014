#pragma once

#include "engine/math/bounds.h"

namespace engine {
class Scene;
}

namespace content {

/// A stack of crates stands at `place`, is blown over, and is stacked again.
void addTumblingCrates(engine::Scene& scene, engine::Vec3 place);

/// A soldier finds his own way through `yard` from one post to the other, and back.
void addRunner(engine::Scene& scene, const engine::Bounds& yard, engine::Vec3 from,
               engine::Vec3 to);

}  // namespace content
