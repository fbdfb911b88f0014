#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The proving ground: a walled yard, level at y = 0 and clear within x and z of ±10, except for a
/// free-standing wall from (-3, 4) to (3, 4). The camera looks in from the south.
void buildTestLevel(engine::Scene& scene);

}  // namespace content
